#pragma once

#include <cmath>
#include <cstdint>

// The extended value is the x87 unit's long double, computed by the unit
// with the run's setting; the unit itself raises the faults.

namespace quorvane::numbers {

using Extended = long double;

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384,
              "the x87 path needs long double in the 80-bit extended format");

// From the bit fields of the 80-bit layout (sign and exponent, significand
// with its integer bit), for canonical finite values; the compiler forms it.
// A denormal (exponent field 0) stands at the exponent of field 1. Every
// scaling step is exact: each lies between the significand and the value,
// and both are extended values.
constexpr Extended extended_from_bits(std::uint16_t sign_and_exponent, std::uint64_t significand) {
    int power = ((sign_and_exponent & 0x7fff) == 0 ? 1 : sign_and_exponent & 0x7fff) - 16383 - 63;
    long double magnitude = static_cast<long double>(significand);
    for (; power >= 64; power -= 64) magnitude = magnitude * 0x1p64L;
    for (; power <= -64; power += 64) magnitude = magnitude * 0x1p-64L;
    for (; power > 0; --power) magnitude = magnitude * 2;
    for (; power < 0; ++power) magnitude = magnitude / 2;
    return (sign_and_exponent & 0x8000) != 0 ? -magnitude : magnitude;
}

// A value read from memory at run time: arithmetic on it is made by the
// unit when the program runs, never folded by the compiler, so it raises
// its faults then.
using ExtendedReadAtRunTime = const volatile long double;

[[gnu::always_inline]] inline Extended magnitude_of(Extended x) { return fabsl(x); }

// 2^63. From here up every 80-bit value is an integer; below it, a sum with
// it has the unit as its last significand bit, so the sum is rounded to an
// integer and taking it away again is exact.
inline constexpr long double integer_grid = 9223372036854775808.0L;

// The integer part, truncated toward zero, in plain arithmetic: the sum with
// 2^63 gives the nearest integer, and one less when that lies above. This
// keeps the rounding direction as it is; switching it to truncation costs a
// control-word load on each side, which stalls the unit on every digit.
// The sign of a zero result is not kept: no caller can tell.
[[gnu::always_inline]] inline Extended integer_part(Extended x) {
    const long double magnitude = fabsl(x);
    if (!(magnitude < integer_grid)) return x;
    long double whole = (magnitude + integer_grid) - integer_grid;
    if (whole > magnitude) whole = whole - 1.0L;
    return x < 0 ? -whole : whole;
}

// Exact: x and its integer part share the exponent grid.
[[gnu::always_inline]] inline Extended fractional_part(Extended x) { return x - integer_part(x); }

// A digit is a small integer after truncation, so it passes through
// double unchanged; that conversion also leaves the rounding direction alone.
[[gnu::always_inline]] inline int digit_of(Extended x) {
    return static_cast<int>(static_cast<double>(integer_part(x)));
}

// x times ten, count times over, each product rounded by the unit.
[[gnu::always_inline]] inline Extended times_ten_repeatedly(Extended x, int count) {
    for (int step = 0; step < count; ++step) x = x * 10.0L;
    return x;
}

// x / 10^exponent, power being that tabled power of ten.
[[gnu::always_inline]] inline Extended quotient_by_power_of_ten(Extended x, Extended power, std::int64_t) {
    return x / power;
}

}  // namespace quorvane::numbers
