#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "support/child_process.hpp"
#include "support/dialogue_texts.hpp"
#include "support/program_run.hpp"
#include "support/pseudo_terminal.hpp"

// Output that never arrives is a failure: the run ends with 101, never with
// the 0 of a run that was seen to the end.

namespace quorvane::testing_support {
namespace {

constexpr int error_write_refused = 101;
const std::string whole_cycle = "Y\n1\n2\n3\n5\nn\n\n";

// A pipe that already holds the whole input and has no writer left.
int piped_input(const std::string& input) {
    int ends[2];
    if (::pipe(ends) != 0) return -1;
    if (::write(ends[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) return -1;
    ::close(ends[1]);
    return ends[0];
}

constexpr StartOptions alone_ignoring_sigpipe{
    .own_session = true, .standard_descriptors_only = true, .sigpipe_ignored = true};

// Where the output goes: a full device, nowhere (descriptor 1 closed), or a
// pipe whose reader went away while SIGPIPE is ignored.
enum class LostOutput { full_device, closed, reader_gone };

struct OutputEnd {
    int descriptor;
    StartOptions options;
};

OutputEnd output_end(LostOutput lost) {
    switch (lost) {
        case LostOutput::full_device: return {::open("/dev/full", O_WRONLY), alone};
        case LostOutput::closed: return {closed_descriptor, alone};
        case LostOutput::reader_gone: break;
    }
    int ends[2];
    if (::pipe(ends) != 0) return {-1, alone};
    ::close(ends[0]);
    return {ends[1], alone_ignoring_sigpipe};
}

ChildRun run_losing_output(int input, LostOutput lost) {
    const OutputEnd output = output_end(lost);
    const pid_t child = start_program(built_program, {input, output.descriptor, -1}, output.options);
    if (output.descriptor >= 0) ::close(output.descriptor);
    return finish_program(child);
}

const struct {
    const char* what;
    LostOutput lost;
} lost_outputs[] = {
    {"/dev/full", LostOutput::full_device},
    {"standard output closed", LostOutput::closed},
    {"reader gone, SIGPIPE ignored", LostOutput::reader_gone},
};

TEST(LostOutput, PipedRunEndsWith101) {
    for (const auto& lost : lost_outputs) {
        for (const std::string& input : {whole_cycle, std::string("y\n1\n5\n3\n9\nn")}) {
            SCOPED_TRACE(std::string(lost.what) + ", input " + input);
            const int pipe = piped_input(input);
            const ChildRun run = run_losing_output(pipe, lost.lost);
            ::close(pipe);
            EXPECT_EQ(run.signal, 0);
            EXPECT_EQ(run.exit_code, error_write_refused);
        }
    }
}

// Nobody is asked to answer a question that was never shown: the run stops
// before it waits for the first line.
TEST(LostOutput, RunTypedAtATerminalEndsWith101WithoutWaiting) {
    for (const auto& lost : lost_outputs) {
        SCOPED_TRACE(lost.what);
        PseudoTerminal terminal;
        if (!terminal.available()) GTEST_SKIP() << "no pseudo-terminal";
        const int keyboard = terminal.open_device(false);
        const ChildRun run = run_losing_output(keyboard, lost.lost);
        ::close(keyboard);
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exit_code, error_write_refused);
    }
}

// SIGPIPE keeps its default action: the run ends by that signal.
TEST(LostOutput, ReaderGoneEndsTheRunBySigpipe) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const int input = piped_input(whole_cycle);
    const pid_t child = start_program(built_program, {input, ends[1], -1}, alone);
    ::close(ends[1]);
    ::close(input);
    const ChildRun run = finish_program(child);
    EXPECT_EQ(run.signal, SIGPIPE);
}

// The dialogue's last line is held until the run ends when the input ends
// without a line feed; losing it at the normal end is a failure too.
TEST(LostOutput, OutputRefusedAtTheNormalEndEndsWith101) {
    int to_program[2];
    int from_program[2];
    ASSERT_EQ(::pipe(to_program), 0);
    ASSERT_EQ(::pipe(from_program), 0);
    const pid_t child = start_program(built_program, {to_program[0], from_program[1], -1}, alone_ignoring_sigpipe);
    ::close(to_program[0]);
    ::close(from_program[1]);
    const std::string answers = "y\n1\n5\n3\n9\n";
    ASSERT_EQ(::write(to_program[1], answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
    std::string shown;
    ASSERT_TRUE(read_until(from_program[0], std::string(dialogue_texts::try_again_question), shown)) << shown;
    ::close(from_program[0]);
    ASSERT_EQ(::write(to_program[1], "n", 1), 1);
    ::close(to_program[1]);
    const ChildRun run = finish_program(child);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exit_code, error_write_refused);
}

// On the terminal binding the echo of a key is output too: a screen that
// hung up while the keyboard stays refuses it, and the line's read stops
// the run.
TEST(LostOutput, TerminalThatHungUpEndsTheRunWith101) {
    PseudoTerminal keyboard;
    PseudoTerminal screen;
    if (!keyboard.available() || !screen.available()) GTEST_SKIP() << "no pseudo-terminal";
    const int keyboard_device = keyboard.open_device(false);
    const int screen_device = screen.open_device(false);
    const pid_t child = start_program(built_program, {keyboard_device, screen_device, -1}, alone);
    ::close(keyboard_device);
    ::close(screen_device);
    std::string shown;
    ASSERT_TRUE(screen.wait_for("Point Slope (P)? ", shown)) << shown;
    screen.close_controller();
    keyboard.type("y\r");
    const ChildRun run = finish_program(child);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exit_code, error_write_refused);
}

}  // namespace
}  // namespace quorvane::testing_support
