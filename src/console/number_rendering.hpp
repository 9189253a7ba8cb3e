#pragma once

#include "console/text_stream.hpp"

namespace quorvane::console {

// The storage type of a value; it selects the rendering's constants. The
// program passes double every time.
enum class NumberKind { double_precision };

inline constexpr int number_text_capacity = 255;

// A number text in fixed storage: at most 255 single-byte characters.
struct NumberText {
    char characters[number_text_capacity];
    int length;
};

// Renders the value (an extended value, never rounded to the kind first) in
// fixed point with the decimals, or in exponent notation from 10^36, with
// blanks in front up to the field width. Keeps nothing, sets no error code,
// and raises no floating-point exception for any value. Decimals above 15
// are served with 15 and negative ones with none; a field wider than the
// text's capacity is served with the capacity.
void render_number(long double value, NumberKind kind, int field_width, int decimals, NumberText& text);

// Renders the value and writes its text as a literal with the same field
// width; nothing is rendered while an error code is pending.
void write_number(TextStream& stream, int field_width, int decimals, long double value, NumberKind kind);

}  // namespace quorvane::console
