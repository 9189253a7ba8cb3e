#include "lifecycle/faults/fault_handler.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <cstdio>
#include <climits>
#include <cstdint>
#include <string>

#include "lifecycle/report/image_offset.hpp"
#include "lifecycle/run/outermost_call.hpp"
#include "lifecycle/run/system_layer.hpp"
#include "streams/text_stream.hpp"
#include "support/child_process.hpp"
#include "support/report_shape.hpp"

// Each fault is raised in a child that starts the way the program does: the
// fault handler, the system layer, then a routine entered as the outermost
// frame, so a report walks exactly one frame.

namespace quorvane::testing_support {
namespace {

volatile long double x87_one = 1.0L, x87_zero = 0.0L, x87_huge = 1e4000L;
volatile double sse_one = 1.0, sse_zero = 0.0, sse_largest = DBL_MAX, sse_minus_one = -1.0;
volatile int integer_one = 1, integer_zero = 0, integer_minus_one = -1;
volatile int integer_lowest = INT_MIN;
volatile std::uintptr_t unmapped_address = 16;
volatile bool keep_recursing = true;

volatile long double x87_result;
volatile double double_result;
volatile int integer_result;

// The compiler may schedule a routine's first arithmetic among the
// instructions that set its frame up; a fault there would still be in the
// caller's frame. Using the frame first keeps every fault below inside its
// own routine's frame, as in the main program, whose frame is set up long
// before the dialogue's arithmetic.
[[gnu::always_inline]] inline void frame_set_up() { asm volatile("" : : "r"(__builtin_frame_address(0))); }

// The x87 unit raises an exception at its next waiting instruction: the
// wait keeps it inside the routine that caused it.
[[noreturn, gnu::noinline]] void x87_division_by_zero() {
    frame_set_up();
    x87_result = x87_one / x87_zero;
    asm volatile("fwait");
    _exit(0);
}
[[noreturn, gnu::noinline]] void x87_overflow() {
    frame_set_up();
    x87_result = x87_huge * x87_huge;
    asm volatile("fwait");
    _exit(0);
}
// The store of an extended value too large for a double, as in the
// dialogue's store of a typed number.
[[noreturn, gnu::noinline]] void x87_store_beyond_double() {
    frame_set_up();
    double_result = static_cast<double>(x87_huge);
    asm volatile("fwait");
    _exit(0);
}
[[noreturn, gnu::noinline]] void x87_invalid() {
    frame_set_up();
    x87_result = x87_zero / x87_zero;
    asm volatile("fwait");
    _exit(0);
}
[[noreturn, gnu::noinline]] void sse_division_by_zero() {
    frame_set_up();
    double_result = sse_one / sse_zero;
    _exit(0);
}
[[noreturn, gnu::noinline]] void sse_overflow() {
    frame_set_up();
    double_result = sse_largest * sse_largest;
    _exit(0);
}
[[noreturn, gnu::noinline]] void sse_invalid() {
    frame_set_up();
    double sse_root;
    asm volatile("sqrtsd %1, %0" : "=x"(sse_root) : "x"(static_cast<double>(sse_minus_one)));
    double_result = sse_root;
    _exit(0);
}
// Written as the instruction itself: in C++ the division is undefined, and a
// checking build would stop on it before the processor does. A zero divisor
// and a quotient that does not fit in an int (the lowest int divided by -1)
// raise the same processor fault; the divisor is read from a register or
// from memory.
template <volatile int& dividend, volatile int& divisor>
[[noreturn, gnu::noinline]] void integer_division_by_register() {
    frame_set_up();
    int quotient = dividend;
    asm volatile("cltd\n\tidivl %1" : "+a"(quotient) : "r"(static_cast<int>(divisor)) : "edx");
    integer_result = quotient;
    _exit(0);
}
template <volatile int& dividend, volatile int& divisor>
[[noreturn, gnu::noinline]] void integer_division_in_memory() {
    frame_set_up();
    int quotient = dividend;
    asm volatile("cltd\n\tidivl %1" : "+a"(quotient) : "m"(divisor) : "edx");
    integer_result = quotient;
    _exit(0);
}
[[noreturn, gnu::noinline]] void access_violation() {
    frame_set_up();
    integer_result = *reinterpret_cast<volatile int*>(unmapped_address);
    _exit(0);
}
[[noreturn, gnu::noinline]] void illegal_instruction() {
    frame_set_up();
    asm volatile("ud2");
    _exit(0);
}

// Instructions only the kernel may run; Linux reports them as the same
// SIGSEGV that a bad address gives.
[[noreturn, gnu::noinline]] void halt() {
    frame_set_up();
    asm volatile("hlt");
    _exit(0);
}
[[noreturn, gnu::noinline]] void interrupts_off() {
    frame_set_up();
    asm volatile("cli");
    _exit(0);
}
[[noreturn, gnu::noinline]] void breakpoint() {
    frame_set_up();
    asm volatile("int3");
    _exit(0);
}

struct Fault {
    const char* what;
    void (*routine)();
    int number;
};

const Fault faults[] = {
    {"x87 division by zero", x87_division_by_zero, 200},
    {"x87 overflow", x87_overflow, 205},
    {"x87 store beyond the double range", x87_store_beyond_double, 205},
    {"x87 invalid operation", x87_invalid, 207},
    {"SSE division by zero", sse_division_by_zero, 200},
    {"SSE overflow", sse_overflow, 205},
    {"SSE invalid operation", sse_invalid, 207},
    {"integer division by zero", integer_division_by_register<integer_one, integer_zero>, 200},
    {"integer division by zero in memory", integer_division_in_memory<integer_one, integer_zero>, 200},
    {"INT_MIN / -1, divisor in a register", integer_division_by_register<integer_lowest, integer_minus_one>, 215},
    {"INT_MIN / -1, divisor in memory", integer_division_in_memory<integer_lowest, integer_minus_one>, 215},
    {"access violation", access_violation, 216},
    {"illegal instruction", illegal_instruction, 216},
    {"privileged instruction hlt", halt, 218},
    {"privileged instruction cli", interrupts_off, 218},
    {"breakpoint", breakpoint, 255},
};

void (*routine_to_enter)() = nullptr;

ChildRun run_as_program(void (*routine)()) {
    routine_to_enter = routine;
    return run_in_child([] {
        lifecycle::install_fault_handler();
        lifecycle::start_system_layer();
        lifecycle::call_as_outermost(routine_to_enter);
    });
}

// Every routine above is far shorter than this.
constexpr std::uint32_t longest_routine = 256;

bool lies_in(const std::string& location, void (*routine)()) {
    const std::uint32_t offset = static_cast<std::uint32_t>(std::stoul(location, nullptr, 16));
    const std::uint32_t start = lifecycle::image_offset(reinterpret_cast<const void*>(routine));
    return offset >= start && offset < start + longest_routine;
}

TEST(FaultHandler, EachFaultStopsWithItsNumberAtTheFaultingRoutine) {
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        const ChildRun run = run_as_program(fault.routine);
        EXPECT_EQ(run.exit_code, fault.number);
        const ReportShape report = report_shape(run.output);
        ASSERT_TRUE(report.found) << run.output;
        EXPECT_EQ(report.before, "");
        EXPECT_EQ(report.number, fault.number);
        EXPECT_TRUE(lies_in(report.location, fault.routine)) << report.location;
        EXPECT_EQ(report.backtrace.size(), 1u);
    }
}

[[gnu::noinline]] int recurse() {
    volatile char frame_filler[512];
    frame_filler[0] = 1;
    if (keep_recursing) return recurse() + frame_filler[0];
    return frame_filler[0];
}

[[noreturn, gnu::noinline]] void stack_overflow() {
    frame_set_up();
    recurse();
    _exit(0);
}

// The handler runs on its own stack, so even a stack that has no room left
// is reported; on a pipe the backtrace stops at its limit of 257 lines.
TEST(FaultHandler, StackOverflowIsReportedWithTheLongestBacktrace) {
    const ChildRun run = run_as_program(stack_overflow);
    EXPECT_EQ(run.exit_code, 202);
    const ReportShape report = report_shape(run.output);
    ASSERT_TRUE(report.found) << run.output.substr(0, 200);
    EXPECT_EQ(report.number, 202);
#ifndef __SANITIZE_ADDRESS__
    // With AddressSanitizer the recursion calls into its runtime for every
    // frame, and the overflow may strike in there instead.
    EXPECT_TRUE(lies_in(report.location, reinterpret_cast<void (*)()>(recurse))) << report.location;
#endif
    EXPECT_EQ(report.backtrace.size(), 257u);
}


#ifdef __SANITIZE_ADDRESS__
// The report and the exit after a fault run on the conversion step's own
// stack. AddressSanitizer, told of the switch, neither warns of it nor
// stops checking there: a real fault of memory in the exit sequence is
// still reported, as a heap read past the end here, planted in the flush
// of the output still held.
volatile char* planted_block = nullptr;
volatile int planted_length = 4;

// Left to AddressSanitizer alone: UBSan would see the read first.
[[gnu::no_sanitize("undefined")]] void read_past_the_block(streams::TextStream&) {
    planted_block = new char[4];
    static_cast<void>(planted_block[planted_length]);
}

TEST(FaultHandler, UnderAddressSanitizerTheSwitchOfStacksIsAnnouncedAndChecked) {
    std::FILE* errors = std::tmpfile();
    routine_to_enter = x87_division_by_zero;
    const ChildRun run = run_in_child([&] {
        ::dup2(::fileno(errors), STDERR_FILENO);
        lifecycle::install_fault_handler();
        lifecycle::start_system_layer();
        streams::standard_output().position = 1;
        streams::standard_output().pass_on_when_full = read_past_the_block;
        lifecycle::call_as_outermost(routine_to_enter);
    });
    std::rewind(errors);
    const std::string said = read_to_end(::fileno(errors));
    std::fclose(errors);
    EXPECT_NE(run.exit_code, 0);
    EXPECT_EQ(said.find("WARNING: ASan is ignoring"), std::string::npos) << said;
    EXPECT_NE(said.find("heap-buffer-overflow"), std::string::npos) << said;
}
#endif

}  // namespace
}  // namespace quorvane::testing_support
