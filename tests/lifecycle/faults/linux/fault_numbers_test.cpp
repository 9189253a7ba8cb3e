#include "lifecycle/signal_fault_numbers.hpp"
#include "lifecycle/x86_privileged_instruction.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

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

// Only the prefixes and the opcode are looked at, and only as far as the
// bytes go: the fault's location may end where the readable memory does.
TEST(PrivilegedInstruction, IsToldByItsOpcodeAfterAnyPrefixes) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        bool privileged;
    };
    const Case cases[] = {
        {"hlt", {0xF4}, true},
        {"cli", {0xFA}, true},
        {"out dx, ax with an operand-size prefix", {0x66, 0xEF}, true},
        {"rep insb", {0xF3, 0x6C}, true},
        {"mov cr0, rax", {0x0F, 0x22, 0xC0}, true},
        {"wrmsr after a REX byte", {0x48, 0x0F, 0x30}, true},
        {"syscall", {0x0F, 0x05}, false},
        {"int3", {0xCC}, false},
        {"a load through a bad address", {0x8B, 0x04, 0x25, 0x10, 0, 0, 0}, false},
        {"two-byte opcode cut after its escape", {0x66, 0x0F}, false},
        {"prefixes alone", {0x66, 0x66, 0x66}, false},
        {"nothing readable", {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lifecycle::is_privileged_instruction(c.bytes.data(), static_cast<int>(c.bytes.size())), c.privileged)
            << c.what;
    }
}

}  // namespace
}  // namespace quorvane::testing_support
