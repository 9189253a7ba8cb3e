#pragma once

#include "numbers/extended.hpp"
#include "streams/text_stream.hpp"

namespace quorvane::streams {

// Renders the value as the program shows every number (the constants of a
// double, never rounded to one first) and writes its text as a literal with
// the same field width; nothing is rendered while an error code is pending.
void write_number(TextStream& stream, int field_width, int decimals, numbers::Extended value);

}  // namespace quorvane::streams
