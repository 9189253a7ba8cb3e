#pragma once

namespace quorvane::lifecycle {

// The most return locations the walk hands over: a screen shows at most 9
// backtrace lines, a file or a pipe at most 257.
inline constexpr int backtrace_lines_on_character_device = 9;
inline constexpr int backtrace_lines_elsewhere = 257;

using BacktraceLineWriter = void (*)(const void* return_location);

// Follows the frame links outward from the error frame and hands the return
// location of each frame visited to the writer, innermost first. It ends at
// a null return location or frame link, at a frame that does not lie above
// the one before it or is not word-aligned, at the limit, or silently at a
// frame whose record cannot be read.
void walk_backtrace(const void* error_frame, bool to_character_device, BacktraceLineWriter write_line);

}  // namespace quorvane::lifecycle
