#pragma once

#include <cstdint>

#include "numbers/soft/soft_extended_value.hpp"
#include "numbers/soft/soft_rounding.hpp"

// Between extended values, doubles and integers:
//   from a double     exact: its 53-bit significand moved up to the integer
//                     bit, a double denormal normalized (every one is a
//                     normal extended value); a signaling not-a-number is
//                     quieted and is an invalid operation, as the unit loads it
//   from an integer   exact: the magnitude moved up to the integer bit
//   to a double       rounded once to 53 bits (soft_rounding.hpp) with the
//                     double's own denormals; past the largest double an
//                     overflow
//   integer part      the fraction bits cleared: truncation toward zero
//   fraction part     what the integer part leaves, moved up to the
//                     integer bit: exact

namespace quorvane::numbers::soft {

inline constexpr int double_bias = 1023;
inline constexpr std::int32_t double_all_ones = 0x7ff;
inline constexpr std::uint64_t double_fraction = (std::uint64_t{1} << 52) - 1;
inline constexpr std::uint64_t double_quiet_bit = std::uint64_t{1} << 51;

// The compilers' own bit cast: the libc++ of the web build's emscripten
// has no std::bit_cast yet.
template <typename To, typename From>
constexpr To bits_as(From value) {
    return __builtin_bit_cast(To, value);
}

constexpr Outcome from_double(double value) {
    const auto bits = bits_as<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto field = static_cast<std::int32_t>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & double_fraction;
    if (field == double_all_ones) {
        if (fraction == 0) return exact(infinity(negative));
        const SoftExtended nan = SoftExtended::from_bits(static_cast<std::uint16_t>(sign_of(negative) | exponent_field),
                                                         integer_bit | quiet_bit | (fraction << 11));
        return {nan, (fraction & double_quiet_bit) == 0 ? ArithmeticFault::invalid_operation : ArithmeticFault::none};
    }
    if (field == 0) {
        if (fraction == 0) return exact(zero(negative));
        // A denormal is fraction * 2^-1074.
        const int shift = leading_zeros(fraction);
        return exact(SoftExtended::from_bits(
            static_cast<std::uint16_t>(sign_of(negative) | (exponent_bias + 63 - 1074 - shift)), fraction << shift));
    }
    return exact(
        SoftExtended::from_bits(static_cast<std::uint16_t>(sign_of(negative) | (field - double_bias + exponent_bias)),
                                integer_bit | (fraction << 11)));
}

constexpr SoftExtended from_magnitude(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return zero(negative);
    const int shift = leading_zeros(magnitude);
    return SoftExtended::from_bits(static_cast<std::uint16_t>(sign_of(negative) | (exponent_bias + 63 - shift)),
                                   magnitude << shift);
}

constexpr SoftExtended from_integer(std::int64_t value) {
    const bool negative = value < 0;
    // The magnitude of the most negative value still fits the unsigned type.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    return from_magnitude(negative, magnitude);
}

struct DoubleOutcome {
    double value;
    ArithmeticFault fault = ArithmeticFault::none;
};

constexpr double double_of(bool negative, std::uint64_t field, std::uint64_t fraction) {
    return bits_as<double>((negative ? std::uint64_t{1} << 63 : 0) | (field << 52) | fraction);
}

constexpr DoubleOutcome to_double(SoftExtended x) {
    const bool negative = x.negative();
    if (x.is_special()) {
        if (x.is_infinity()) return {double_of(negative, double_all_ones, 0)};
        const std::uint64_t payload = ((x.significand & fraction_bits) >> 11) | double_quiet_bit;
        return {double_of(negative, double_all_ones, payload),
                x.is_signaling_nan() ? ArithmeticFault::invalid_operation : ArithmeticFault::none};
    }
    if (x.is_zero()) return {double_of(negative, 0, 0)};
    const int shift = leading_zeros(x.significand);
    const Rounded r = round_to_nearest_even<53>(x.exponent() - shift - exponent_bias + double_bias,
                                                Wide{x.significand << shift} << 64, double_all_ones);
    if (r.overflow) return {double_of(negative, double_all_ones, 0), ArithmeticFault::overflow};
    return {double_of(negative, static_cast<std::uint64_t>(r.exponent), r.significand & double_fraction)};
}

// The value with its fraction bits cleared. From 2^63 up every value is an
// integer; below 1 the integer part is a zero of the sign.
constexpr SoftExtended integer_part(SoftExtended x) {
    if (x.is_special()) return x;
    const int unbiased = x.exponent() - exponent_bias;
    if (unbiased >= 63) return x;
    if (unbiased < 0) return zero(x.negative());
    const std::uint64_t fraction_mask = fraction_bits >> unbiased;
    return SoftExtended::from_bits(x.sign_and_exponent, x.significand & ~fraction_mask);
}

// x less its integer part; exact, as the two share the exponent grid.
constexpr SoftExtended fractional_part(SoftExtended x) {
    if (x.is_special()) return x;
    const int unbiased = x.exponent() - exponent_bias;
    if (unbiased < 0) return x;
    // A whole value leaves +0, as x - x does.
    if (unbiased >= 63) return zero(false);
    const std::uint64_t fraction = x.significand & (fraction_bits >> unbiased);
    if (fraction == 0) return zero(false);
    const int shift = leading_zeros(fraction);
    return SoftExtended::from_bits(static_cast<std::uint16_t>(sign_of(x.negative()) | (x.exponent() - shift)),
                                   fraction << shift);
}

// The integer part of a value below 2^31 in magnitude, as an int.
constexpr int truncated_to_int(SoftExtended x) {
    const int unbiased = x.exponent() - exponent_bias;
    if (x.is_zero() || unbiased < 0) return 0;
    const auto magnitude = static_cast<int>(x.significand >> (63 - unbiased));
    return x.negative() ? -magnitude : magnitude;
}

}  // namespace quorvane::numbers::soft
