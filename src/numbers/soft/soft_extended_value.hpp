#pragma once

#include <cstdint>

#include "numbers/soft/two_word_integer.hpp"

// The 80-bit extended value held in integers, bit for bit the x87 layout:
// a 64-bit significand with an explicit integer bit, then 15 bits of
// exponent (bias 16383) and the sign bit. What the unit names a denormal
// has exponent field 0 and stands at the exponent of field 1; all ones is
// an infinity (fraction zero) or a not-a-number (quiet when bit 62 is set).
//
// The pieces below take a value apart and put it together; the arithmetic
// works on a wide significand of 128 bits whose top bit is the integer bit
// and whose low 64 bits hold what lies below the last kept place.

namespace quorvane::numbers {

struct SoftExtended;

namespace soft {

// The compiler's own 128-bit integer where it has one, two words elsewhere.
#if defined(__SIZEOF_INT128__)
using Wide = unsigned __int128;
#else
using Wide = TwoWordInteger;
#endif

inline constexpr int exponent_bias = 16383;
inline constexpr std::uint16_t exponent_field = 0x7fff;
inline constexpr std::uint16_t sign_bit = 0x8000;
inline constexpr std::uint64_t integer_bit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t quiet_bit = std::uint64_t{1} << 62;
inline constexpr std::uint64_t fraction_bits = integer_bit - 1;

constexpr int leading_zeros(std::uint64_t x) { return x == 0 ? 64 : __builtin_clzll(x); }

constexpr int leading_zeros(Wide x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? __builtin_clzll(high) : 64 + leading_zeros(static_cast<std::uint64_t>(x));
}

// A right shift that keeps a trace of every bit shifted out in the lowest
// bit, so that rounding still tells "just above" from "exactly".
constexpr Wide shift_right_sticky(Wide x, int places) {
    if (places <= 0) return x;
    if (places >= 128) return x != 0 ? 1 : 0;
    return (x >> places) | ((x << (128 - places)) != 0 ? 1 : 0);
}

}  // namespace soft

struct SoftExtended {
    std::uint64_t significand = 0;
    std::uint16_t sign_and_exponent = 0;

    SoftExtended() = default;
    // Exact: every double and every 32- and 64-bit integer is an extended value.
    constexpr SoftExtended(double value);
    constexpr SoftExtended(int value);
    constexpr SoftExtended(std::uint64_t value);
    // Rounded to nearest, ties to even, with the double's own subnormals;
    // past the largest double it overflows.
    constexpr explicit operator double() const;

    static constexpr SoftExtended from_bits(std::uint16_t sign_and_exponent, std::uint64_t significand) {
        SoftExtended value;
        value.significand = significand;
        value.sign_and_exponent = sign_and_exponent;
        return value;
    }

    constexpr bool negative() const { return (sign_and_exponent & soft::sign_bit) != 0; }
    constexpr int exponent_field() const { return sign_and_exponent & soft::exponent_field; }
    // A denormal stands at the exponent of field 1.
    constexpr int exponent() const { return exponent_field() == 0 ? 1 : exponent_field(); }
    constexpr bool is_zero() const { return exponent_field() == 0 && significand == 0; }
    constexpr bool is_special() const { return exponent_field() == soft::exponent_field; }
    constexpr bool is_nan() const { return is_special() && (significand & soft::fraction_bits) != 0; }
    constexpr bool is_signaling_nan() const { return is_nan() && (significand & soft::quiet_bit) == 0; }
    constexpr bool is_infinity() const { return is_special() && (significand & soft::fraction_bits) == 0; }
};

namespace soft {

constexpr std::uint16_t sign_of(bool negative) { return negative ? sign_bit : 0; }

constexpr SoftExtended zero(bool negative) { return SoftExtended::from_bits(sign_of(negative), 0); }
constexpr SoftExtended infinity(bool negative) {
    return SoftExtended::from_bits(static_cast<std::uint16_t>(sign_of(negative) | exponent_field), integer_bit);
}
// What the unit gives for an invalid operation: negative, quiet, no payload.
constexpr SoftExtended default_nan() {
    return SoftExtended::from_bits(static_cast<std::uint16_t>(sign_bit | exponent_field), integer_bit | quiet_bit);
}

}  // namespace soft

}  // namespace quorvane::numbers
