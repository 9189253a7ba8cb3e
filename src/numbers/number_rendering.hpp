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
// The integer digits of a value below 2^53 come by 64-bit integers when an
// exact check proves them the ladder's; the ladder route makes every digit
// by the divisions, the reference that short way is checked against.
enum class IntegerRoute : unsigned char { shortest, ladder };
void render_number(Extended value, int field_width, int decimals, NumberText& text,
                   IntegerRoute route = IntegerRoute::shortest);

}  // namespace quorvane::numbers
