#include "lifecycle/faults/linux/fault_numbers.hpp"

#include <gtest/gtest.h>

#include <csignal>

// The faults that cannot be raised on purpose here (an underflow or inexact
// result is masked, integer overflow has no instruction in 64-bit code),
// checked against the table the run-time error numbers come from.

namespace quorvane::testing_support {
namespace {

struct Row {
    const char* what;
    int signal;
    int code;
    bool stack_overflow;
    int number;
    bool reinitialise;
};

const Row rows[] = {
    {"floating-point division by zero", SIGFPE, FPE_FLTDIV, false, 200, true},
    {"integer division by zero", SIGFPE, FPE_INTDIV, false, 200, true},
    {"subscript out of range", SIGFPE, FPE_FLTSUB, false, 201, false},
    {"stack overflow", SIGSEGV, SEGV_MAPERR, true, 202, false},
    {"floating-point overflow", SIGFPE, FPE_FLTOVF, false, 205, true},
    {"underflow or denormal operand", SIGFPE, FPE_FLTUND, false, 206, true},
    {"invalid operation or stack check", SIGFPE, FPE_FLTINV, false, 207, true},
    {"inexact result", SIGFPE, FPE_FLTRES, false, 207, true},
    {"integer overflow", SIGFPE, FPE_INTOVF, false, 215, false},
    {"access violation", SIGSEGV, SEGV_ACCERR, false, 216, true},
    {"bus error", SIGBUS, BUS_ADRERR, false, 216, true},
    {"illegal instruction", SIGILL, ILL_ILLOPN, false, 216, true},
    {"privileged instruction", SIGILL, ILL_PRVOPC, false, 218, false},
    {"arithmetic signal sent by a process", SIGFPE, SI_USER, false, 255, true},
    {"breakpoint", SIGTRAP, SI_KERNEL, false, 255, true},
};

TEST(FaultNumbers, FollowTheTableOfFaults) {
    for (const Row& row : rows) {
        const lifecycle::FaultNumber fault = lifecycle::fault_number(row.signal, row.code, row.stack_overflow);
        EXPECT_EQ(fault.number, row.number) << row.what;
        EXPECT_EQ(fault.reinitialise_floating_point, row.reinitialise) << row.what;
    }
}

}  // namespace
}  // namespace quorvane::testing_support
