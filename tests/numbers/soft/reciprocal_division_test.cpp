#include "numbers/soft/reciprocal_division.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "numbers/soft/soft_arithmetic.hpp"
#include "numbers/text_to_number.hpp"

// The division by a reciprocal beside the compiler's division, on every
// processor (ARM64 and 32-bit ARM under qemu among them, where the two
// differ most in how they are made): remainders at zero, half and a whole
// divisor, so that each correction is taken and left; the quotient of the
// extended value by every tabled power with a reciprocal; and the
// conversion's quotient by a power against the plain quotient. The
// campaign (tests/numbers/x87/shortcut_campaign.cpp) draws millions more.

namespace quorvane::testing_support {
namespace {

using numbers::SoftExtended;
using numbers::soft::Wide;
using numbers::soft::WordQuotient;

constexpr std::uint64_t top = 0x8000000000000000ULL;
constexpr std::uint64_t ones = 0xffffffffffffffffULL;

const std::uint64_t divisors[] = {
    top,      top + 1, 0xa000000000000000ULL, 0xc800000000000000ULL, 0xcccccccccccccccdULL, 0xde0b6b3a76400000ULL,
    ones - 1, ones};

TEST(ReciprocalDivision, GivesTheRoutinesQuotientAndRemainderAtEveryEdge) {
    for (const std::uint64_t d : divisors) {
        const std::uint64_t reciprocal = numbers::soft::reciprocal_of(d);
        for (const std::uint64_t quotient : {std::uint64_t{0}, std::uint64_t{1}, top - 1, top, ones - 1, ones}) {
            for (const std::uint64_t remainder :
                 {std::uint64_t{0}, std::uint64_t{1}, d / 2 - 1, d / 2, d / 2 + 1, d - 2, d - 1}) {
                const Wide u = Wide{quotient} * d + remainder;
                const auto high = static_cast<std::uint64_t>(u >> 64);
                const auto low = static_cast<std::uint64_t>(u);
                const WordQuotient expected = numbers::soft::divided_by_routine(high, low, d);
                const WordQuotient made = numbers::soft::divided_by_reciprocal(high, low, d, reciprocal);
                ASSERT_EQ(expected.whole, quotient);
                EXPECT_EQ(made.whole, expected.whole) << std::hex << d << " " << quotient << " " << remainder;
                EXPECT_EQ(made.remainder, expected.remainder) << std::hex << d << " " << quotient << " " << remainder;
            }
        }
    }
}

// Dividends at both ends of the significands and of the exponents, where
// the quotient underflows to a denormal or overflows, and the operands
// with fixed rules.
const SoftExtended dividends[] = {
    SoftExtended::from_bits(0x3fff, top),
    SoftExtended::from_bits(0x3fff, ones),
    SoftExtended::from_bits(0xbfff, 0xa000000000000000ULL),
    SoftExtended::from_bits(0x4040, 0x9999999999999999ULL),
    SoftExtended::from_bits(0x0001, top),
    SoftExtended::from_bits(0x0028, ones),
    SoftExtended::from_bits(0, 1),
    SoftExtended::from_bits(0x8000, ones >> 1),
    SoftExtended::from_bits(0x7ffe, ones),
    SoftExtended::from_bits(0, 0),
    SoftExtended::from_bits(0x7fff, top),
    SoftExtended::from_bits(0x7fff, 0xc000000000000001ULL),
};

TEST(ReciprocalDivision, QuotientsByTheTabledPowersAreTheGeneralOnes) {
    SoftExtended power = SoftExtended::from_bits(0x3fff, top);
    for (int exponent = 0; exponent < numbers::soft::powers_of_ten_with_reciprocals; ++exponent) {
        const std::uint64_t reciprocal = numbers::soft::power_of_ten_reciprocals[static_cast<std::size_t>(exponent)];
        EXPECT_EQ(reciprocal, numbers::soft::reciprocal_of(power.significand)) << exponent;
        for (const SoftExtended x : dividends) {
            const numbers::soft::Outcome general = numbers::soft::quotient_in_general(x, power);
            const numbers::soft::Outcome made = numbers::soft::quotient_by_reciprocal(x, power, reciprocal);
            EXPECT_EQ(made.value.sign_and_exponent, general.value.sign_and_exponent) << "10^" << exponent;
            EXPECT_EQ(made.value.significand, general.value.significand)
                << "10^" << exponent << " into " << std::hex << x.sign_and_exponent << ":" << x.significand;
            EXPECT_EQ(made.fault, general.fault) << "10^" << exponent;
        }
        power = numbers::soft::product_in_general(power, SoftExtended::from_bits(0x4002, 0xa000000000000000ULL)).value;
    }
}

// The conversion's own table and the reciprocals' powers are formed apart:
// each quotient by a power is the plain quotient by it, on either path.
TEST(ReciprocalDivision, TheConversionsQuotientByAPowerIsThePlainQuotient) {
    for (int exponent = 0; exponent <= 70; ++exponent) {
        const numbers::Extended power = numbers::power_of_ten(exponent);
        for (const SoftExtended x : dividends) {
            numbers::Extended value{};
            std::memcpy(static_cast<void*>(&value), &x.significand, 8);
            std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &x.sign_and_exponent, 2);
            const numbers::Extended plain = value / power;
            const numbers::Extended made = numbers::quotient_by_power_of_ten(value, power, exponent);
            EXPECT_EQ(std::memcmp(&plain, &made, 10), 0) << "10^" << exponent;
        }
    }
}

}  // namespace
}  // namespace quorvane::testing_support
