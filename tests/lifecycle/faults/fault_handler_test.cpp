#include "lifecycle/faults/fault_handler.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "lifecycle/run/fault_exit.hpp"
#include "streams/text_stream.hpp"
#include "support/fault_routines.hpp"
#include "support/report_shape.hpp"
#include "support/routine_as_program.hpp"
#include "support/stop_in_routine.hpp"

// Each fault is raised in a child that starts the way the program does: the
// fault handler, the system layer, then a routine entered as the outermost
// frame, so a report walks exactly one frame.

namespace quorvane::testing_support {
namespace {

volatile std::uintptr_t unmapped_address = 16;
volatile bool keep_recursing = true;
volatile int integer_result;

[[noreturn, gnu::noinline]] void access_violation() {
    frame_set_up();
    integer_result = *reinterpret_cast<volatile int*>(unmapped_address);
    _exit(0);
}

// Every fault routine is far shorter than this.
constexpr std::uint32_t longest_routine = 256;

TEST(FaultHandler, EachFaultStopsWithItsNumberAtTheFaultingRoutine) {
    std::vector<FaultRoutine> faults{{"access violation", access_violation, 216}};
    for (const FaultRoutine& fault : processor_faults()) faults.push_back(fault);
    for (const FaultRoutine& fault : faults) expect_stop_in_routine(fault, longest_routine);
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
    EXPECT_TRUE(lies_in(report.location, reinterpret_cast<void (*)()>(recurse), longest_routine)) << report.location;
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
    const ChildRun run = run_in_child([&] {
        ::dup2(::fileno(errors), STDERR_FILENO);
        lifecycle::install_fault_handler(lifecycle::run_fault_exit);
        lifecycle::start_system_layer();
        streams::standard_output().position = 1;
        streams::standard_output().pass_on_when_full = read_past_the_block;
        machine::call_as_outermost(access_violation);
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
