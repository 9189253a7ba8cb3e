#pragma once

#include <cstdint>

#include "numbers/number_rendering.hpp"
#include "streams/control_bytes.hpp"

namespace quorvane::streams {

// The text limits of the whole program, named once. A stream's buffer holds
// one typed line: at most 254 bytes as typed, then CR LF. A literal written
// at once, a number text and a number token read from a line are each at
// most 255 bytes.
inline constexpr int stream_buffer_size = 256;
inline constexpr int longest_typed_line = stream_buffer_size - 2;
inline constexpr int longest_literal = numbers::number_text_capacity;
inline constexpr int longest_token = numbers::number_text_capacity;

enum class StreamMode : std::uint8_t { closed, input, output };

struct TextStream;
using StreamOperation = void (*)(TextStream&);

// One record per stream, alive for the whole run. The standard output stream
// holds output waiting to be shown; the standard input stream holds the
// current typed line, always ending CR LF.
struct TextStream {
    int handle = -1;
    StreamMode mode = StreamMode::closed;
    unsigned char buffer[stream_buffer_size] = {};
    // Output: bytes held, which is also the next free index.
    // Input: index of the next unread byte.
    std::int32_t position = 0;
    // Input only: number of valid bytes of the current line.
    std::int32_t end = 0;
    // Input only: where in the buffer the last number read found its token.
    std::int32_t token_start = 0;
    std::int32_t token_length = 0;
    unsigned char line_end_text[2] = {carriage_return, line_feed};
    const char* name = "";
    // Called by open_stream; the binding's open operation fills in the roles
    // below that the stream's mode has.
    StreamOperation open = nullptr;
    // Output: passes the buffer on when a write finds it full.
    StreamOperation pass_on_when_full = nullptr;
    // Output: passes the buffer on at every flush and line end; a binding
    // that holds its output leaves it empty.
    StreamOperation pass_on_at_flush = nullptr;
    // Input: fetches the next line when nothing unread is left; a source
    // that has ended leaves position and end both 0.
    StreamOperation fetch_line = nullptr;
};

// Sets the stream up afresh on a handle: empty buffer, CR LF line end,
// empty name, closed, with the open operation of its binding.
void assign_stream(TextStream& stream, int handle, StreamOperation open);

// Puts the stream in the mode, with no role set, and lets its open operation
// fill in the roles.
void open_stream(TextStream& stream, StreamMode mode);

// Passes on whatever an output stream still holds, unless a code is
// pending: then nothing may be written. Used before the program waits for
// input and by the exit sequence.
void pass_on_held_output(TextStream& stream);

TextStream& standard_input();
TextStream& standard_output();

}  // namespace quorvane::streams
