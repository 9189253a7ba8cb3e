#pragma once

#include "numbers/extended.hpp"

// A value's kind is the type it is stored as, and its text is the text of
// that kind: as many digits as the kind holds, however precisely the value
// itself arrives. The program stores every number as a double, so double is
// the one kind, and these are its constants; the value still comes to the
// rendering in extended precision, unrounded.
namespace quorvane::numbers::double_kind {

// The longest text of the kind is 22 characters: less the exponent field
// (5 characters) and one each for the sign and the point, 15 digit positions
// are left, and no more are ever computed for one value.
inline constexpr int significant_digits = 15;

// A request for more decimals is served with this many.
inline constexpr int largest_decimals = 15;

// The 80-bit values nearest to 2.2204460493E-16 and to 0.1, given by their
// bits (sign and exponent, then the significand with its integer bit), which
// is what the rendering's arithmetic is built on.
inline constexpr Extended nudge = extended_from_bits(0x3fcb, 0x800000000c4d485bULL);
inline constexpr Extended tenth = extended_from_bits(0x3ffb, 0xcccccccccccccccdULL);
inline constexpr Extended ten = 10;
inline constexpr Extended half = 0.5;
inline constexpr Extended five = 5;

// A decimal exponent above this selects exponent notation.
inline constexpr int exponent_limit = 35;

// The exponent field is E, a sign and at least this many digits.
inline constexpr int exponent_digits = 3;

}  // namespace quorvane::numbers::double_kind
