#pragma once

namespace quorvane::numbers::double_kind {

// The longest text of the kind is 22 characters: less the exponent field
// (5 characters) and one each for the sign and the point, 15 digit positions
// are left, and no more are ever computed for one value.
inline constexpr int significant_digits = 15;

// A request for more decimals is served with this many.
inline constexpr int largest_decimals = 15;

// The L suffix makes the compiler round each literal to the nearest 80-bit
// value, which is what the rendering's arithmetic is built on.
inline constexpr long double nudge = 2.2204460493E-16L;
inline constexpr long double tenth = 0.1L;
inline constexpr long double ten = 10.0L;
inline constexpr long double half = 0.5L;
inline constexpr long double five = 5.0L;

// A decimal exponent above this selects exponent notation.
inline constexpr int exponent_limit = 35;

// The exponent field is E, a sign and at least this many digits.
inline constexpr int exponent_digits = 3;

}  // namespace quorvane::numbers::double_kind
