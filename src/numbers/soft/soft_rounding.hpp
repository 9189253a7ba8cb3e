#pragma once

#include <cstdint>

#include "numbers/arithmetic_fault.hpp"
#include "numbers/soft/soft_extended_value.hpp"

// The one rounding of every result, to the extended format and to double:
//   1. below the normal range, shift the wide significand to the format's
//      smallest exponent, keeping a trace of what falls out: the result is
//      rounded once, at its own exponent (gradual underflow)
//   2. keep the format's significand bits; what is dropped is compared with
//      half a unit in the last place: above rounds up, below down, exactly
//      half to the even neighbour
//   3. a carry out of the top makes the next exponent; a denormal that
//      rounds up to the integer bit is the smallest normal value
//   4. an exponent at the format's all-ones field has overflowed
// Underflow is judged after rounding, as the x87 unit judges it; with the
// run's setting it gives its default result, so nothing here reports it.
//
// A result in the normal range takes a short way to the same bits: kept
// and dropped are the two 64-bit halves, so no 128-bit shift or compare is
// needed (rounded_normal_extended).

namespace quorvane::numbers::soft {

struct Rounded {
    std::uint64_t significand;  // the kept bits, integer bit on top unless denormal
    std::int32_t exponent;      // the biased field: 0 for a denormal or a zero
    bool overflow;
};

// The value is wide * 2^(exponent - bias - 127) with the top bit of wide
// set; exponent and bias are the target format's.
template <int kept_bits>
constexpr Rounded round_to_nearest_even(std::int32_t exponent, Wide wide, std::int32_t all_ones_exponent) {
    static_assert(kept_bits > 1 && kept_bits <= 64);
    if (exponent < 1) {
        wide = shift_right_sticky(wide, 1 - exponent);
        exponent = 0;
    }
    const Wide kept = wide >> (128 - kept_bits);
    const Wide dropped = wide << kept_bits;
    constexpr Wide half = Wide{1} << 127;
    const bool up = dropped > half || (dropped == half && (kept & 1) != 0);
    Wide rounded = kept + (up ? 1 : 0);
    if ((rounded >> kept_bits) != 0) {
        rounded >>= 1;
        ++exponent;
    } else if (exponent == 0 && (rounded >> (kept_bits - 1)) != 0) {
        exponent = 1;
    }
    return {static_cast<std::uint64_t>(rounded), exponent, exponent >= all_ones_exponent};
}

// An extended result with its fault: an overflow gives the infinity of its
// sign, the default result under round to nearest.
struct Outcome {
    SoftExtended value;
    ArithmeticFault fault = ArithmeticFault::none;
};

constexpr Outcome exact(SoftExtended value) { return {value}; }
constexpr Outcome invalid() { return {default_nan(), ArithmeticFault::invalid_operation}; }

// Every step of the general rounding, for any exponent. Out of line: only
// results at the edges of the range come here, and each operation inlined
// in its caller would otherwise carry a copy.
[[gnu::noinline]] constexpr Outcome rounded_extended_in_general(bool negative, std::int32_t exponent, Wide wide) {
    const Rounded r = round_to_nearest_even<64>(exponent, wide, exponent_field);
    if (r.overflow) return {infinity(negative), ArithmeticFault::overflow};
    return exact(SoftExtended::from_bits(static_cast<std::uint16_t>(sign_of(negative) | r.exponent), r.significand));
}

// Exact for an exponent from 1 to one below the largest finite one: no
// shift to the denormal grid is due, and even a carry out of the top lands
// on a finite exponent, so no overflow can arise. The upper half is then
// the kept significand and the lower half what is dropped; a carry out of
// all ones leaves zero, which becomes the integer bit at the next exponent.
constexpr bool rounds_within_normal_range(std::int32_t exponent) {
    return exponent >= 1 && exponent < exponent_field - 1;
}

constexpr SoftExtended rounded_normal_extended(bool negative, std::int32_t exponent, Wide wide) {
    const auto kept = static_cast<std::uint64_t>(wide >> 64);
    const auto dropped = static_cast<std::uint64_t>(wide);
    constexpr std::uint64_t half = integer_bit;
    const std::uint64_t up = (dropped > half) | ((dropped == half) & kept);
    const std::uint64_t rounded = kept + (up & 1);
    const std::uint64_t carried = rounded == 0 ? 1 : 0;
    return SoftExtended::from_bits(static_cast<std::uint16_t>(sign_of(negative) | (exponent + carried)),
                                   rounded | (carried << 63));
}

// The value is wide * 2^(exponent - bias - 127) with the top bit of wide set.
constexpr Outcome rounded_extended(bool negative, std::int32_t exponent, Wide wide) {
    if (rounds_within_normal_range(exponent)) return exact(rounded_normal_extended(negative, exponent, wide));
    return rounded_extended_in_general(negative, exponent, wide);
}

// A wide significand of any size: brought up to its top bit first. Zero
// stays a zero of the sign.
constexpr Outcome normalized_and_rounded(bool negative, std::int32_t exponent, Wide wide) {
    if (wide == 0) return exact(zero(negative));
    const int shift = leading_zeros(wide);
    return rounded_extended(negative, exponent - shift, wide << shift);
}

}  // namespace quorvane::numbers::soft
