#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "support/mpfr_reference.hpp"

// The sign of a product and a quotient at the operands the software value
// takes a shortcut for (ten, one, powers of two) and at their negatives, on
// either side of the operation, with operands of both signs from zero to
// the edges of the range: each against the x87 unit and against MPFR. A
// shortcut that looks at a magnitude and forgets the sign passes every
// positive case and fails here.

namespace quorvane::testing_support {
namespace {

constexpr std::uint64_t top = 0x8000000000000000ULL;

constexpr Bits80 value(std::uint16_t sign_and_exponent, std::uint64_t significand) {
    return {significand, sign_and_exponent};
}

constexpr Bits80 negative(Bits80 x) {
    return {x.significand, static_cast<std::uint16_t>(x.sign_and_exponent ^ 0x8000)};
}

// 2^power, for the powers the table takes.
constexpr Bits80 power_of_two(int power) { return value(static_cast<std::uint16_t>(16383 + power), top); }

constexpr Bits80 ten = value(0x4002, 0xa000000000000000ULL);

const std::vector<Bits80> shortcut_operands = [] {
    std::vector<Bits80> operands;
    for (const Bits80 positive : {ten, power_of_two(0), power_of_two(1), power_of_two(-1), power_of_two(2),
                                  power_of_two(10), power_of_two(-10), power_of_two(64), power_of_two(-64)}) {
        operands.push_back(positive);
        operands.push_back(negative(positive));
    }
    return operands;
}();

// Both signs of each: zero, a denormal, the smallest normal, values near
// one, a decimal value, the largest finite value (the overflow by ten).
const std::vector<Bits80> other_operands = [] {
    std::vector<Bits80> operands;
    for (const Bits80 positive : {value(0x0000, 0), value(0x0000, 0x0000000000012345ULL), value(0x0001, top),
                                  value(0x3fff, top | 1), value(0x4000, 0xc000000000000000ULL) /* 3 */, bits_of(0.1L),
                                  bits_of(5.0L), bits_of(1e300L), value(0x7ffe, 0xffffffffffffffffULL)}) {
        operands.push_back(positive);
        operands.push_back(negative(positive));
    }
    return operands;
}();

// Every shortcut operand with every other operand, in both orders, and the
// shortcut operands with each other.
std::vector<OperandPair> pairs_to_check() {
    std::vector<OperandPair> pairs;
    for (const Bits80 shortcut : shortcut_operands) {
        for (const Bits80 other : other_operands) {
            pairs.push_back({other, shortcut});
            pairs.push_back({shortcut, other});
        }
        for (const Bits80 second : shortcut_operands) pairs.push_back({shortcut, second});
    }
    return pairs;
}

constexpr Operation operations[] = {Operation::multiply, Operation::divide, Operation::add, Operation::subtract};

std::string described(Operation operation, OperandPair operands, Bits80 expected, Bits80 software) {
    char text[200];
    std::snprintf(
        text, sizeof text, "%s of %04x:%016llx and %04x:%016llx: expected %04x:%016llx, software %04x:%016llx",
        name_of(operation), operands.a.sign_and_exponent, static_cast<unsigned long long>(operands.a.significand),
        operands.b.sign_and_exponent, static_cast<unsigned long long>(operands.b.significand),
        expected.sign_and_exponent, static_cast<unsigned long long>(expected.significand), software.sign_and_exponent,
        static_cast<unsigned long long>(software.significand));
    return text;
}

TEST(SoftExtendedSignRules, AtEveryShortcutOperandAsTheX87UnitGivesThem) {
    for (const Operation operation : operations) {
        for (const OperandPair& operands : pairs_to_check()) {
            const SideResult hardware = on_hardware(operation, operands.a, operands.b);
            const SideResult software = in_software(operation, operands.a, operands.b);
            EXPECT_TRUE(same_results(operation, hardware, software))
                << described(operation, operands, hardware.bits, software.bits) << ", faults " << hardware.faults
                << " and " << software.faults;
        }
    }
}

TEST(SoftExtendedSignRules, AtEveryShortcutOperandAsMpfrGivesThem) {
    for (const Operation operation : operations) {
        for (const OperandPair& operands : pairs_to_check()) {
            const SideResult software = in_software(operation, operands.a, operands.b);
            const Reference reference = reference_of(operation, operands.a, operands.b);
            const bool invalid =
                (reference.faults & static_cast<unsigned>(numbers::ArithmeticFault::invalid_operation)) != 0;
            Bits80 expected = invalid ? bits_of(SoftExtended(numbers::soft::default_nan())) : bits_of(reference.value);
            EXPECT_EQ(software.bits, expected) << described(operation, operands, expected, software.bits);
            EXPECT_EQ(software.faults, reference.faults) << described(operation, operands, expected, software.bits);
        }
    }
}

}  // namespace
}  // namespace quorvane::testing_support
