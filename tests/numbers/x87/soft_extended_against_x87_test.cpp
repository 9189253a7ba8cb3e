/*
 * Compares the software extended value with the x87 unit through compare_operation, which gives
 * both sides' bits and faults and whether they agree. A table of named operands covers ties,
 * gradual underflow, overflow, signed zeros, faults, not-a-number propagation, comparison,
 * conversions to and from double, and taking a value apart, and every entry must agree. A second
 * test checks on the hardware side that some named cases really raise the fault they are named
 * for. A third sweeps every operation below Operation::count over 20,000 seeded operands each.
 */
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "support/extended_differential.hpp"

// The software extended value beside the x87 unit: named cases at the
// places where rounding and the faults are decided, every mismatch a
// campaign ever found, and a sweep of every operation on operands aimed at
// the edges.

namespace quorvane::testing_support {
namespace {

// Prints each value as sign_and_exponent:significand in hex, the order the tables below are
// written in; b is printed even for one-operand operations, where it is zero. The text is cut off
// by snprintf if it exceeds 256 bytes.
std::string described(Operation operation, const Comparison& c) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%s of %04x:%016" PRIx64 " and %04x:%016" PRIx64 ": x87 %04x:%016" PRIx64
                  " faults %u, software %04x:%016" PRIx64 " faults %u",
                  name_of(operation), c.operands.a.sign_and_exponent, c.operands.a.significand,
                  c.operands.b.sign_and_exponent, c.operands.b.significand, c.hardware.bits.sign_and_exponent,
                  c.hardware.bits.significand, c.hardware.faults, c.software.bits.sign_and_exponent,
                  c.software.bits.significand, c.software.faults);
    return text;
}

// Takes the exponent first, as the values are printed, but fills Bits80 significand first, its
// member order.
constexpr Bits80 value(std::uint16_t sign_and_exponent, std::uint64_t significand) {
    return {significand, sign_and_exponent};
}

// The explicit integer bit of the extended significand; a finite nonzero value with it clear and
// exponent field zero is a denormal.
constexpr std::uint64_t top = 0x8000000000000000ULL;
constexpr std::uint64_t ones = 0xffffffffffffffffULL;

constexpr Bits80 one = value(0x3fff, top);
constexpr Bits80 minus_one = value(0xbfff, top);
constexpr Bits80 ten = value(0x4002, 0xa000000000000000ULL);
constexpr Bits80 three = value(0x4000, 0xc000000000000000ULL);
constexpr Bits80 zero = value(0x0000, 0);
constexpr Bits80 minus_zero = value(0x8000, 0);
// With exponent field zero the value is significand times 2^-16445, so the smallest denormal is
// 2^-16445 and the largest has every bit but the integer bit set.
constexpr Bits80 smallest_denormal = value(0x0000, 1);
constexpr Bits80 largest_denormal = value(0x0000, ones >> 1);
constexpr Bits80 smallest_normal = value(0x0001, top);
// The largest finite value uses the highest exponent below the all-ones field, with every
// significand bit set; its negative only adds the sign bit 0x8000.
constexpr Bits80 largest = value(0x7ffe, ones);
constexpr Bits80 minus_largest = value(0xfffe, ones);
// Exponent field 0x7fff with only the integer bit is infinity; any other significand bits make a
// not-a-number, quiet when bit 62 is set and signaling when it is clear, and the low payload keeps
// the signaling one from reading as infinity.
constexpr Bits80 infinity = value(0x7fff, top);
constexpr Bits80 quiet_nan = value(0x7fff, 0xc000000000001234ULL);
constexpr Bits80 signaling_nan = value(0x7fff, 0x8000000000001234ULL);
// One and a half units in the last place of 1: sums and products with it
// land on ties.
constexpr Bits80 just_above_one = value(0x3fff, top | 1);
constexpr Bits80 half_unit_of_one = value(0x3fbf, top);  // 2^-64
constexpr Bits80 half = value(0x3ffe, top);
// A denormal with only bit 62 set is 2^-16383, half of the smallest normal 2^-16382.
constexpr Bits80 half_of_smallest_normal = value(0x0000, 0x4000000000000000ULL);

// Doubles by their bits, for the conversion from double.
constexpr Bits80 double_bits_of(std::uint64_t bits) { return {bits, 0}; }

// One table entry: what is printed on failure, and b is left all zero for operations that take a
// single operand.
struct NamedCase {
    const char* what;
    Operation operation;
    Bits80 a;
    Bits80 b;
};

// Worked tie: the last place of one is 2^-63, so adding 2^-64 is exactly half a unit and rounds to
// the even significand, giving one again. For the store to double, 64 significand bits keep 53, so
// the low 11 bits are dropped and bit 10 (0x400) is the half unit: top|0x400 is a tie, and
// top|0x401 lies above it.
const NamedCase named_cases[] = {
    // Ties to even at the 64th bit.
    {"1 + 2^-64 is a tie, to the even 1", Operation::add, one, half_unit_of_one},
    {"(1 + 2^-63) + 2^-64 is a tie, to the even neighbour above", Operation::add, just_above_one, half_unit_of_one},
    {"1 - 2^-64 is exact below 1", Operation::subtract, one, half_unit_of_one},
    {"(1 + 2^-63)^2 rounds its 2^-126", Operation::multiply, just_above_one, just_above_one},
    {"largest * (1 + 2^-63) overflows", Operation::multiply, largest, just_above_one},
    {"1 / 3 rounds the repeating bits", Operation::divide, one, three},
    {"1 / 10 by the tenth's own path", Operation::divide, one, ten},
    {"largest / 10", Operation::divide, largest, ten},
    {"the smallest denormal / 10 rounds to zero", Operation::divide, smallest_denormal, ten},
    {"the largest denormal / 10", Operation::divide, largest_denormal, ten},
    // Gradual underflow, rounded once at the result's own exponent.
    {"smallest normal * 1/2 is a denormal", Operation::multiply, smallest_normal, half},
    {"the largest denormal + the smallest denormal reaches the smallest normal", Operation::add, largest_denormal,
     smallest_denormal},
    {"smallest normal - smallest denormal is a denormal", Operation::subtract, smallest_normal, smallest_denormal},
    {"a product that rounds up to the smallest normal", Operation::multiply, value(0x0001, ones), value(0x3ffe, ones)},
    {"half the smallest normal / (1 + 2^-63)", Operation::divide, half_of_smallest_normal, just_above_one},
    {"the smallest denormal * 1/2 is a tie to zero", Operation::multiply, smallest_denormal, half},
    {"three smallest denormals * 1/2 is a tie to two", Operation::multiply, value(0x0000, 3), half},
    // The largest values and one step past them.
    {"largest + largest overflows", Operation::add, largest, largest},
    {"largest - (-largest) overflows", Operation::subtract, largest, minus_largest},
    {"largest + a half unit of it is a tie that overflows", Operation::add, largest, value(0x7fbe, top)},
    {"largest + less than a half unit stays", Operation::add, largest, value(0x7fbd, ones)},
    {"largest * 10 overflows", Operation::multiply, largest, ten},
    {"largest / the smallest denormal overflows", Operation::divide, largest, smallest_denormal},
    // Signed zeros.
    {"-0 + -0 is -0", Operation::add, minus_zero, minus_zero},
    {"-0 + 0 is +0", Operation::add, minus_zero, zero},
    {"-1 - (-1) is +0", Operation::subtract, minus_one, minus_one},
    {"-largest + largest is +0", Operation::add, minus_largest, largest},
    {"-0 * 3 is -0", Operation::multiply, minus_zero, three},
    {"0 / -1 is -0", Operation::divide, zero, minus_one},
    // The three faults and their default results.
    {"1 / 0 divides by zero", Operation::divide, one, zero},
    {"-1 / -0 divides by zero", Operation::divide, minus_one, minus_zero},
    {"0 / 0 is invalid", Operation::divide, zero, zero},
    {"inf - inf is invalid", Operation::subtract, infinity, infinity},
    {"0 * inf is invalid", Operation::multiply, zero, infinity},
    {"inf / inf is invalid", Operation::divide, infinity, infinity},
    {"a signaling not-a-number is invalid and quieted", Operation::add, signaling_nan, one},
    {"a quiet not-a-number passes through", Operation::multiply, one, quiet_nan},
    // Found by a campaign: a not-a-number's sign is not turned by a subtraction.
    {"1 - a quiet not-a-number keeps its sign", Operation::subtract, one, quiet_nan},
    // Found by a campaign: of two not-a-numbers with equal significands the
    // positive one passes through, whichever operand it is.
    {"-nan + nan of one significand is the positive one", Operation::add, value(0xffff, 0xc000000000000000ULL),
     value(0x7fff, 0xc000000000000000ULL)},
    {"nan * -nan of one significand is the positive one", Operation::multiply, value(0x7fff, 0xc000000000000000ULL),
     value(0xffff, 0xc000000000000000ULL)},
    {"an ordering with a not-a-number is invalid", Operation::compare, quiet_nan, one},
    {"zeros of both signs are equal", Operation::compare, minus_zero, zero},
    {"a denormal below the smallest normal", Operation::compare, largest_denormal, smallest_normal},
    // The store to double: ties, denormals, overflow.
    {"a tie at the 53rd bit, to even", Operation::to_double, value(0x3fff, top | 0x400), {}},
    {"above a tie at the 53rd bit", Operation::to_double, value(0x3fff, top | 0x401), {}},
    {"the largest double", Operation::to_double, value(0x43fe, 0xfffffffffffff800ULL), {}},
    {"half a unit past the largest double overflows", Operation::to_double, value(0x43fe, 0xfffffffffffffc00ULL), {}},
    {"just below that tie stays finite", Operation::to_double, value(0x43fe, 0xfffffffffffffbffULL), {}},
    {"the smallest double denormal", Operation::to_double, value(0x3bcd, top), {}},
    {"half the smallest double denormal is a tie to zero", Operation::to_double, value(0x3bcc, top), {}},
    {"just above that half rounds up", Operation::to_double, value(0x3bcc, top | 1), {}},
    {"a double denormal that rounds up to the smallest normal double",
     Operation::to_double,
     value(0x3c00, 0xfffffffffffff800ULL),
     {}},
    {"an extended denormal to double is zero", Operation::to_double, largest_denormal, {}},
    {"the largest extended value to double overflows", Operation::to_double, largest, {}},
    // The conversion from double.
    {"the smallest double denormal, exactly", Operation::from_double, double_bits_of(1), {}},
    {"the largest double denormal, exactly", Operation::from_double, double_bits_of(0x000fffffffffffffULL), {}},
    {"-0", Operation::from_double, double_bits_of(0x8000000000000000ULL), {}},
    {"the largest double", Operation::from_double, double_bits_of(0x7fefffffffffffffULL), {}},
    {"minus infinity", Operation::from_double, double_bits_of(0xfff0000000000000ULL), {}},
    // Taking a value apart, as the rendering does.
    {"the integer part of 2^63 - 1/2", Operation::integer_part, value(0x403d, ones), {}},
    {"the fractional part of 2^63 - 1/2", Operation::fractional_part, value(0x403d, ones), {}},
    {"the fractional part of a value just below 1", Operation::fractional_part, value(0x3ffe, ones), {}},
    {"the integer part of -2.5", Operation::integer_part, value(0xc000, 0xa000000000000000ULL), {}},
    {"the fractional part of 10", Operation::fractional_part, ten, {}},
};

// A case passes only when bits and faults both agree; the message carries the case's description
// and both sides in hex.
TEST(SoftExtendedAgainstX87, NamedCasesGiveTheUnitsBitsAndFaults) {
    for (const NamedCase& c : named_cases) {
        const Comparison comparison = compare_operation(c.operation, {c.a, c.b});
        EXPECT_TRUE(comparison.same) << c.what << ": " << described(c.operation, comparison);
    }
}

// The named cases must reach what they are named for, or they test less
// than they say.
TEST(SoftExtendedAgainstX87, NamedCasesReachTheirFaults) {
    // These look at the x87 side alone, so they hold whatever the software does; equality means
    // the reported faults are exactly that one flag.
    EXPECT_EQ(compare_operation(Operation::divide, {one, zero}).hardware.faults,
              static_cast<unsigned>(numbers::ArithmeticFault::division_by_zero));
    EXPECT_EQ(compare_operation(Operation::add, {largest, largest}).hardware.faults,
              static_cast<unsigned>(numbers::ArithmeticFault::overflow));
    EXPECT_EQ(compare_operation(Operation::to_double, {largest, {}}).hardware.faults,
              static_cast<unsigned>(numbers::ArithmeticFault::overflow));
    EXPECT_EQ(compare_operation(Operation::divide, {zero, zero}).hardware.faults,
              static_cast<unsigned>(numbers::ArithmeticFault::invalid_operation));
    // One bit for bit, not its upper neighbour, shows the unit rounds this tie to even, so the
    // first named case does test a tie.
    EXPECT_EQ(compare_operation(Operation::add, {one, half_unit_of_one}).hardware.bits, one);
}

// 20,000 operands of each operation; a campaign runs the same generator for
// as long as it is given.
TEST(SoftExtendedAgainstX87, EveryOperationOnOperandsAimedAtTheEdges) {
    constexpr std::uint64_t seeds = 20000;
    // Each integer below Operation::count is cast back to an Operation, so every operation is
    // swept, including compare and the conversions.
    for (int op = 0; op < static_cast<int>(Operation::count); ++op) {
        const auto operation = static_cast<Operation>(op);
        int mismatches = 0;
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            const Comparison c = compare_operation(operation, operands_for(operation, seed));
            // Unlike the MPFR test, no operands are skipped here: not-a-numbers and infinities
            // from the generator are compared too, and only the first three mismatches of an
            // operation are printed.
            if (!c.same && ++mismatches <= 3) ADD_FAILURE() << "seed " << seed << ": " << described(operation, c);
        }
        EXPECT_EQ(mismatches, 0) << name_of(operation);
    }
}

}  // namespace
}  // namespace quorvane::testing_support
