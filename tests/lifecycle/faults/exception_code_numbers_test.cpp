/*
 * Checks exception_fault_number against a table: each exception code maps to a run-time error
 * number and to whether the floating-point unit must be set up again, with unlisted codes of error
 * severity falling to 217 and all others to 255.
 */
#include "lifecycle/faults/exception_code_numbers.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace quorvane::testing_support {
namespace {

struct ExceptionRow {
    std::uint32_t code;
    int number;
    // Expected value of the result's reinitialise_floating_point flag.
    bool reinitialise;
};

TEST(ExceptionCodeNumbers, EachCodeHasItsNumberAndItsReinitialisation) {
    // The last four rows test the fallbacks rather than listed codes.
    const ExceptionRow rows[] = {
        {0xC000008E, 200, true},  {0xC0000094, 200, true},  {0xC000008C, 201, false},
        {0xC00000FD, 202, false}, {0xC0000091, 205, true},  {0xC000008D, 206, true},
        {0xC0000093, 206, true},  {0xC0000090, 207, true},  {0xC000008F, 207, true},
        {0xC0000092, 207, true},  {0xC0000095, 215, false}, {0xC0000005, 216, true},
        {0xC000001D, 216, true},  {0xC000013A, 217, true},  {0xC0000096, 218, false},
        {0xC0001234, 217, true},  // any other of error severity
        {0x80000003, 255, true},  // a breakpoint: warning severity
        {0x40010006, 255, true},  {0x00000000, 255, true},
    };
    for (const ExceptionRow& row : rows) {
        // A failing expectation then names the code it came from, shown in decimal.
        SCOPED_TRACE(row.code);
        const lifecycle::FaultNumber fault = lifecycle::exception_fault_number(row.code);
        EXPECT_EQ(fault.number, row.number);
        EXPECT_EQ(fault.reinitialise_floating_point, row.reinitialise);
    }
}

}  // namespace
}  // namespace quorvane::testing_support
