#include <gtest/gtest.h>

#include <cfenv>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "support/extended_differential.hpp"

// The short ways of the software value by a factor and a divisor of ten,
// beside the x87 unit: both signs, and the operands at either end of their
// range, where the general way must take over and raise the unit's fault.
// The campaign (tests/numbers/x87/shortcut_campaign.cpp) draws millions more.

namespace quorvane::testing_support {
namespace {

using numbers::SoftExtended;

constexpr std::uint64_t top = 0x8000000000000000ULL;
constexpr std::uint64_t ones = 0xffffffffffffffffULL;

struct Operand {
    const char* what;
    Bits80 bits;
};

// Each with its negative too.
const Operand operands[] = {
    {"1", {top, 0x3fff}},
    {"zero", {0, 0}},
    {"the smallest denormal", {1, 0}},
    {"the largest denormal", {ones >> 1, 0}},
    {"the smallest normal", {top, 0x0001}},
    {"the last exponent whose tenth is not made in registers", {ones, 0x0004}},
    {"the first exponent whose tenth is made in registers", {top, 0x0005}},
    {"the last significand whose tenfold rises by three places", {0xccccccccccccccccULL, 0x4000}},
    {"a significand whose tenfold carries out of 64 bits", {0xcccccccccccccccdULL, 0x4000}},
    {"a significand whose tenfold ends in a tie", {top | 2, 0x4000}},
    {"the largest exponent whose tenfold is made in registers", {ones, 0x7ffa}},
    {"the next exponent, tenfold still finite", {top, 0x7ffb}},
    {"the next exponent, tenfold overflowing", {0xcccccccccccccccdULL, 0x7ffb}},
    {"the largest value", {ones, 0x7ffe}},
    {"infinity", {top, 0x7fff}},
    {"a quiet not-a-number", {0xc000000000001234ULL, 0x7fff}},
};

struct Side {
    Bits80 bits;
    unsigned faults;
    bool operator==(const Side&) const = default;
};

std::string described(const char* operation, const Operand& operand, bool negative, Side unit, Side soft) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%s of %s%s: x87 %04x:%016" PRIx64 " faults %u, software %04x:%016" PRIx64 " faults %u", operation,
                  negative ? "minus " : "", operand.what, unit.bits.sign_and_exponent, unit.bits.significand,
                  unit.faults, soft.bits.sign_and_exponent, soft.bits.significand, soft.faults);
    return text;
}

template <typename UnitOperation, typename SoftOperation>
void expect_units_results(const char* operation, UnitOperation unit_operation, SoftOperation soft_operation) {
    for (const Operand& operand : operands) {
        for (const bool negative : {false, true}) {
            Bits80 bits = operand.bits;
            if (negative) bits.sign_and_exponent |= 0x8000;
            std::feclearexcept(FE_ALL_EXCEPT);
            const Side unit{bits_of(static_cast<long double>(unit_operation(hardware_of(bits)))), hardware_faults()};
            const numbers::soft::Outcome outcome = soft_operation(soft_of(bits));
            const Side soft{bits_of(outcome.value), static_cast<unsigned>(outcome.fault)};
            EXPECT_EQ(unit, soft) << described(operation, operand, negative, unit, soft);
        }
    }
}

constexpr SoftExtended ten = 10;
constexpr SoftExtended minus_ten = -10;

TEST(SoftExtendedShortWays, ProductByTenGivesTheUnitsBitsAndFaults) {
    expect_units_results(
        "x * 10", [](long double x) { return x * 10.0L; },
        [](SoftExtended x) { return numbers::soft::product(x, ten); });
    expect_units_results(
        "x * -10", [](long double x) { return x * -10.0L; },
        [](SoftExtended x) { return numbers::soft::product(x, minus_ten); });
}

TEST(SoftExtendedShortWays, QuotientByTenGivesTheUnitsBitsAndFaults) {
    expect_units_results(
        "x / 10", [](long double x) { return x / 10.0L; },
        [](SoftExtended x) { return numbers::soft::quotient(x, ten); });
    expect_units_results(
        "x / -10", [](long double x) { return x / -10.0L; },
        [](SoftExtended x) { return numbers::soft::quotient(x, minus_ten); });
}

// The operators choose the short way where the compiler sees the ten, as
// in the rendering and the conversion; the value at the top of the range
// still overflows there, by the general way.
TEST(SoftExtendedShortWays, OperatorsWithAWrittenTenKeepTheOverflow) {
    numbers::clear_noted_arithmetic_faults();
    const SoftExtended just_in_range = soft_of({ones, 0x7ffa}) * ten;
    EXPECT_EQ(numbers::noted_arithmetic_faults(), 0u);
    EXPECT_EQ(bits_of(just_in_range), bits_of(static_cast<long double>(hardware_of({ones, 0x7ffa}) * 10.0L)));

    const SoftExtended overflowed = soft_of({ones, 0x7ffe}) * ten;
    EXPECT_EQ(numbers::noted_arithmetic_faults(), static_cast<unsigned>(numbers::ArithmeticFault::overflow));
    EXPECT_TRUE(overflowed.is_infinity());
    numbers::clear_noted_arithmetic_faults();

    const SoftExtended tenth_of_denormal = soft_of({ones >> 1, 0}) / ten;
    EXPECT_EQ(bits_of(tenth_of_denormal), bits_of(static_cast<long double>(hardware_of({ones >> 1, 0}) / 10.0L)));
    EXPECT_EQ(numbers::noted_arithmetic_faults(), 0u);
}

// A run of products by ten in registers, as the conversion makes for the
// digits that round away, against as many products on the unit: runs of
// the lengths a token gives, odd and even, from the start of the range and
// from the highest exponent each run may start at, with the significands
// around which one product, or the second of two, rises by four places;
// one place higher the run is left to the products one by one.
TEST(SoftExtendedShortWays, RunsOfProductsByTenGiveTheUnitsBits) {
    constexpr std::uint64_t second_rises_by_four_from = numbers::soft::tenfold_twice_rises_by_seven_from;
    const std::uint64_t significands[] = {top,
                                          top | 2,
                                          second_rises_by_four_from - 1,
                                          second_rises_by_four_from,
                                          0xccccccccccccccccULL,
                                          0xcccccccccccccccdULL,
                                          ones};
    for (const int count : {1, 2, 3, 41, 255}) {
        const int highest_start = 0x7ffa - 4 * (count - 1);
        for (const int field : {1, 0x3fff, highest_start}) {
            for (const std::uint64_t significand : significands) {
                const Bits80 bits{significand, static_cast<std::uint16_t>(field | 0x8000)};
                long double unit = hardware_of(bits);
                for (int step = 0; step < count; ++step) unit = unit * 10.0L;
                ASSERT_TRUE(numbers::soft::takes_times_ten_repeatedly_in_registers(soft_of(bits), count));
                EXPECT_EQ(bits_of(numbers::soft::times_ten_repeatedly_in_registers(soft_of(bits), count)),
                          bits_of(unit))
                    << count << " products of " << std::hex << significand << " at " << field;
            }
        }
        EXPECT_FALSE(numbers::soft::takes_times_ten_repeatedly_in_registers(
            soft_of({top, static_cast<std::uint16_t>(highest_start + 1)}), count));
    }
    EXPECT_FALSE(numbers::soft::takes_times_ten_repeatedly_in_registers(soft_of({top, 0x3fff}), 0));
    EXPECT_FALSE(numbers::soft::takes_times_ten_repeatedly_in_registers(soft_of({ones >> 1, 0}), 1));
}

}  // namespace
}  // namespace quorvane::testing_support
