/*
 * Checks the software extended value against MPFR for add, subtract, multiply, divide and the
 * store to double, over 20,000 seeded operand pairs from operands_for per operation. Pairs with a
 * non-finite operand are skipped, and the rest are compared on both result bits and fault flags.
 * The expected bits come from the MPFR value, narrowed to double bits for the store, or become the
 * default not-a-number whenever MPFR reports an invalid operation. Each operation also has to
 * compare more than half of its seeds, so a generator that mostly yields infinities or
 * not-a-numbers cannot pass it.
 */
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cinttypes>
#include <cstdio>

#include "support/mpfr_reference.hpp"

// MPFR beside the software extended value for the four operations and the
// store to double, on the same operands the comparison with the x87 unit
// takes.

namespace quorvane::testing_support {
namespace {

TEST(SoftExtendedAgainstMpfr, FourOperationsAndTheStoreToDouble) {
    constexpr Operation operations[] = {Operation::add, Operation::subtract, Operation::multiply, Operation::divide,
                                        Operation::to_double};
    constexpr std::uint64_t seeds = 20000;
    for (const Operation operation : operations) {
        int compared = 0;
        int mismatches = 0;
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            const OperandPair operands = operands_for(operation, seed);
            const bool to_double = operation == Operation::to_double;
            // The store to double has one operand, so b's finiteness only matters for the four
            // two-operand operations.
            if (!is_finite(operands.a) || (!to_double && !is_finite(operands.b))) continue;
            const SideResult software = in_software(operation, operands.a, operands.b);
            const Reference reference =
                to_double ? double_reference_of(operands.a) : reference_of(operation, operands.a, operands.b);
            Bits80 expected = bits_of(reference.value);
            // A double is held as its 64 bits in the significand field with sign_and_exponent
            // zero, the layout the software side returns for this operation.
            if (to_double) expected = {double_bits(static_cast<double>(reference.value)), 0};
            // An invalid result is the default not-a-number on both sides.
            if ((reference.faults & static_cast<unsigned>(numbers::ArithmeticFault::invalid_operation)) != 0) {
                expected = bits_of(SoftExtended(numbers::soft::default_nan()));
            }
            ++compared;
            if (!(software.bits == expected) || software.faults != reference.faults) {
                // Only the first three mismatches of an operation are printed, so a systematic
                // fault does not flood the log; the full count still fails the test below.
                if (++mismatches <= 3) {
                    ADD_FAILURE() << name_of(operation) << " seed " << seed << std::hex << ": MPFR "
                                  << expected.sign_and_exponent << ":" << expected.significand << " faults "
                                  << reference.faults << ", software " << software.bits.sign_and_exponent << ":"
                                  << software.bits.significand << " faults " << software.faults;
                }
            }
        }
        EXPECT_EQ(mismatches, 0) << name_of(operation);
        // With 20,000 seeds at least 10,001 pairs must survive the finiteness filter, otherwise
        // the mismatch check above would pass on too few cases.
        EXPECT_GT(compared, static_cast<int>(seeds) / 2) << name_of(operation);
    }
}

}  // namespace
}  // namespace quorvane::testing_support
