#pragma once

#include "numbers/extended.hpp"

namespace quorvane::numbers {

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
//
// Two short ways, each taken where an exact check proves it gives the same
// text: the integer digits of a value below 2^53 come by 64-bit integers,
// and a pure fraction too small to reach the last decimal shows as zero
// without being scaled. The stepwise route makes every digit by the
// divisions and products, the reference both are checked against.
enum class DigitRoute : unsigned char { shortest, stepwise };
void render_number(Extended value, int field_width, int decimals, NumberText& text,
                   DigitRoute route = DigitRoute::shortest);

}  // namespace quorvane::numbers
