#include "lifecycle/run/program_exit.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "lifecycle/report/run_time_error_report.hpp"
#include "lifecycle/run/system_layer.hpp"
#include "streams/stream_writing.hpp"
#include "streams/text_stream.hpp"
#include "support/child_process.hpp"
#include "support/laid_out_frame.hpp"
#include "support/pseudo_terminal.hpp"

extern "C" const char __ehdr_start[];

// The exit sequence and the report, from a child that has started the
// system layer the way the program does.

namespace quorvane::testing_support {
namespace {

// Unsigned arithmetic on the address: with 32-bit addresses a large offset
// wraps, as the image offset taken back from it does.
const void* image_location(std::uintptr_t offset) {
    return reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(__ehdr_start) + offset);
}

// One frame that returns to image offset 0x1D2E and has no caller.
const LaidOutFrame outermost_record = [] {
    LaidOutFrame frame{};
    frame.hold(nullptr, image_location(0x1D2E));
    return frame;
}();
const void* const outermost_frame = outermost_record.address();

TEST(ProgramExit, StopWritesTheReportAfterTheOutputStillHeld) {
    const ChildRun run = run_in_child([] {
        lifecycle::start_system_layer();
        streams::write_literal(streams::standard_output(), 0, "held, never flushed");
        lifecycle::run_time_error_stop(7, image_location(0xABC), outermost_frame);
    });
    EXPECT_EQ(run.exit_code, 7);
    EXPECT_EQ(run.output,
              "held, never flushed"
              "Runtime error 7 at $00000ABC\r\n"
              "  $00000ABC\r\n"
              "  $00001D2E\r\n"
              "\r\n");
}

TEST(ProgramExit, LargestNumberAndLocationAreWrittenWhole) {
    const ChildRun run = run_in_child([] {
        lifecycle::start_system_layer();
        lifecycle::run_time_error_stop(65535, image_location(0xFEDCBA98), nullptr);
    });
    EXPECT_EQ(run.exit_code, 65535 & 0xFF) << "the system keeps the low byte of the exit code";
    EXPECT_EQ(run.output, "Runtime error 65535 at $FEDCBA98\r\n  $FEDCBA98\r\n\r\n");
}

TEST(ProgramExit, NormalExitPassesHeldOutputOnWithoutAReport) {
    const ChildRun run = run_in_child([] {
        lifecycle::start_system_layer();
        streams::write_literal(streams::standard_output(), 0, "last words");
        lifecycle::normal_exit();
    });
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.output, "last words");
}

// A report that flushes line by line on a terminal, with more lines than
// the buffer holds, still comes whole after all the output held before it.
TEST(ProgramExit, LongReportOnATerminalIsNeverInterleavedWithHeldOutput) {
    PseudoTerminal terminal;
    if (!terminal.available()) GTEST_SKIP() << "no pseudo-terminal";
    const int screen = terminal.open_device(true);
    const ChildRun run = run_in_child([screen] {
        ::dup2(screen, STDOUT_FILENO);
        lifecycle::start_system_layer();
        static LaidOutFrame frames[20];
        for (int index = 0; index < 20; ++index) {
            frames[index].hold(index + 1 < 20 ? frames[index + 1].address() : nullptr, image_location(0x100 + index));
        }
        streams::write_literal(streams::standard_output(), 0, std::string(200, 'h'));
        lifecycle::run_time_error_stop(106, image_location(0x2000), frames[0].address());
    });
    ::close(screen);
    std::string expected = std::string(200, 'h') + "Runtime error 106 at $00002000\r\n  $00002000\r\n";
    for (int index = 0; index < 9; ++index) expected += "  $0000010" + std::to_string(index) + "\r\n";
    EXPECT_EQ(run.exit_code, 106);
    EXPECT_EQ(terminal.read_shown(200), expected + "\r\n");
}

// The report is lost without a message, and no second stop follows.
TEST(ProgramExit, RefusedReportKeepsTheErrorNumberAsExitCode) {
    const ChildRun run = run_in_child([] {
        lifecycle::start_system_layer();
        ::close(STDOUT_FILENO);
        lifecycle::run_time_error_stop(106, image_location(0x1000), outermost_frame);
    });
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exit_code, 106);
}

// Writes the report without the exit sequence's flush and tells what had
// reached descriptor 1 by then.
std::string report_passed_on_before_the_flush(int descriptor) {
    ::dup2(descriptor, STDOUT_FILENO);
    lifecycle::start_system_layer();
    lifecycle::write_run_time_error_report(106, image_location(0x2000), outermost_frame);
    _exit(0);
}

TEST(ProgramExit, ReportIsHeldOnAPipeAndPassedOnLineByLineOnATerminal) {
    const ChildRun on_pipe = run_in_child([] { report_passed_on_before_the_flush(STDOUT_FILENO); });
    EXPECT_EQ(on_pipe.output, "");

    PseudoTerminal terminal;
    if (!terminal.available()) GTEST_SKIP() << "no pseudo-terminal";
    const ChildRun on_terminal =
        run_in_child([&terminal] { report_passed_on_before_the_flush(terminal.open_device(true)); });
    const std::string shown = terminal.read_shown(200);
    EXPECT_EQ(on_terminal.exit_code, 0);
    EXPECT_EQ(shown, "Runtime error 106 at $00002000\r\n  $00002000\r\n  $00001D2E\r\n\r\n");
}

}  // namespace
}  // namespace quorvane::testing_support
