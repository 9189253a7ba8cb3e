#include <windows.h>

#include <gtest/gtest.h>

#include "lifecycle/faults/fault_handler.hpp"
#include "lifecycle/run/fault_exit.hpp"
#include "lifecycle/run/system_layer.hpp"
#include "outermost_call.hpp"
#include "support/child_process.hpp"
#include "support/report_shape.hpp"

// The faults that only the system's own exceptions can show, each raised in
// a child that starts as the program does; the arithmetic faults, the
// access violation and the stack overflow are in fault_handler_test.

namespace quorvane::testing_support {
namespace {

[[noreturn, gnu::noinline]] void privileged_instruction() {
    asm volatile("" : : "r"(__builtin_frame_address(0)));
    asm volatile("cli");
    ExitProcess(0);
}
// The processor has no overflow trap in 64-bit mode; the system raises the
// code for those who report it themselves.
[[noreturn, gnu::noinline]] void integer_overflow() {
    RaiseException(0xC0000095, 0, 0, nullptr);
    ExitProcess(0);
}
[[noreturn, gnu::noinline]] void breakpoint() {
    asm volatile("" : : "r"(__builtin_frame_address(0)));
    asm volatile("int3");
    ExitProcess(0);
}

struct SystemFault {
    const char* what;
    void (*routine)();
    int number;
};

void (*routine_to_enter)() = nullptr;

TEST(WindowsFaultTable, PrivilegedInstructionIntegerOverflowAndBreakpointStopWithTheirNumbers) {
    const SystemFault faults[] = {
        {"privileged instruction", privileged_instruction, 218},
        {"integer overflow", integer_overflow, 215},
        {"breakpoint", breakpoint, 255},
    };
    for (const SystemFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        routine_to_enter = fault.routine;
        const ChildRun run = run_in_child([] {
            lifecycle::install_fault_handler(lifecycle::run_fault_exit);
            lifecycle::start_system_layer();
            machine::call_as_outermost(routine_to_enter);
        });
        EXPECT_EQ(run.exit_code, fault.number);
        const ReportShape report = report_shape(run.output);
        EXPECT_TRUE(report.found) << run.output;
        EXPECT_EQ(report.number, fault.number);
        EXPECT_EQ(report.location.size(), 8u);
    }
}

}  // namespace
}  // namespace quorvane::testing_support
