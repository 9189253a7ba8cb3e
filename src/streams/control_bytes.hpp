#pragma once

namespace quorvane::streams {

// The control characters that the streams, the readers and the terminal
// give a meaning of their own.
inline constexpr unsigned char null_byte = 0;
inline constexpr unsigned char bell = 7;
inline constexpr unsigned char backspace = 8;
inline constexpr unsigned char line_feed = 10;
inline constexpr unsigned char carriage_return = 13;
inline constexpr unsigned char escape = 0x1B;
inline constexpr unsigned char delete_byte = 0x7F;

}  // namespace quorvane::streams
