#pragma once

#include <string_view>

#include "streams/text_stream.hpp"

namespace quorvane::streams {

// Each read begins by fetching a new line when nothing of the current one
// is left. With a code pending it does nothing and gives 0. On a stream not
// open for input it leaves 104 (open for output) or 103 (closed). When the
// line source has ended, the answer read and the number read leave 100; when
// it fails on the way (its output refused), the read stops there with that
// code left.

// The first byte of the line exactly as typed (13 for an empty line).
unsigned char read_answer(TextStream& stream);

// Skips blanks (bytes 0 to 32) across lines, takes the token up to the next
// blank and converts it; text that is not a number leaves 106 and gives 0.
// A run-time error report names it as the routine that called the
// conversion, so it keeps a frame of its own, never inlined.
[[gnu::noinline]] numbers::Extended read_number(TextStream& stream);

// What the last number read took from its line, and what the end-of-line
// skip will discard after it: the rest of that line up to its line end.
// Both view the stream's buffer, so they hold until the next line comes.
struct NumberTaken {
    std::string_view token;
    std::string_view rest_of_line;
    // The rest holds more than blanks: the line had more than was read.
    bool line_held_more = false;
};
NumberTaken last_number_taken(const TextStream& stream);

// Discards the rest of the current line through its line end; with nothing
// left of the line it waits for a new one and discards that. At the end of
// the input it does nothing.
void skip_rest_of_line(TextStream& stream);

}  // namespace quorvane::streams
