#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "support/child_process.hpp"

namespace {

// The program on two pipes, answered one question at a time like a person
// at the other end would: nothing is sent before the question has arrived.
class AnsweredOnPipes : public ::testing::Test {
protected:
    void SetUp() override {
        int to_program[2];
        int from_program[2];
        ASSERT_EQ(::pipe2(to_program, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(from_program, O_CLOEXEC), 0);
        const char* const arguments[] = {QUORVANE_BINARY, nullptr};
        child = quorvane::testing_support::start_program(arguments, {to_program[0], from_program[1], -1});
        ASSERT_GT(child, 0);
        ::close(to_program[0]);
        ::close(from_program[1]);
        answers = to_program[1];
        output = from_program[0];
    }

    void TearDown() override {
        ::close(answers);
        ::close(output);
        quorvane::testing_support::wait_for_end(child);
    }

    // Gives true when the text has arrived within five seconds.
    bool wait_for(const std::string& text) { return quorvane::testing_support::read_until(output, text, received); }

    void answer(const std::string& line) {
        ASSERT_EQ(::write(answers, line.data(), line.size()), ssize_t(line.size()));
    }

    pid_t child = -1;
    int answers = -1;
    int output = -1;
    std::string received;
};

TEST_F(AnsweredOnPipes, EveryQuestionArrivesBeforeTheProgramWaitsForItsAnswer) {
    ASSERT_TRUE(wait_for("Point Slope (P)? ")) << received;
    answer("y\n");
    struct Prompt {
        const char* text;
        const char* typed;
    };
    for (const Prompt prompt : {Prompt{"Enter first 'x' ", "2\n"}, Prompt{"Enter first 'y' ", "1\n"},
                                Prompt{"Enter second 'x' ", "2\n"}, Prompt{"Enter second 'y' ", "5\n"}}) {
        ASSERT_TRUE(wait_for(prompt.text)) << received;
        answer(prompt.typed);
    }
    ASSERT_TRUE(wait_for("x = 2.00\r\n\r\n\r\nDo you want to try again (y or n)? ")) << received;
    answer("n\n");
    ASSERT_TRUE(wait_for(" This was produced on Brisklet in 2013 alpha-1.0.1\r\n")) << received;
}

}  // namespace

#include "console/console.hpp"
#include "lifecycle/run/system_layer.hpp"
#include "streams/pending_error.hpp"
#include "streams/text_reading.hpp"
#include "support/child_process.hpp"
#include "support/failing_read.hpp"

namespace quorvane::testing_support {
namespace {

// A read that fails while the bytes are there (interrupted, or nothing yet
// on a descriptor left non-blocking) is made again: it is not the end of the
// input, which would stop the run with 100.
TEST(PlainBindingInput, ReadThatFailsOnTheWayIsMadeAgain) {
    for (const int failure : {EINTR, EAGAIN}) {
        SCOPED_TRACE(failure == EINTR ? "EINTR" : "EAGAIN");
        const ChildRun run = run_in_child([failure] {
            int input[2];
            if (::pipe(input) != 0 || ::write(input[1], "y\n12\n", 5) != 5) ::_exit(1);
            ::close(input[1]);
            ::dup2(input[0], STDIN_FILENO);
            lifecycle::start_system_layer();
            console::bind_console();
            FailingRead::install(2, failure);
            const unsigned char answer = streams::read_answer(streams::standard_input());
            const double number = static_cast<double>(streams::read_number(streams::standard_input()));
            // Appended piece by piece: GCC 12 mistakes a chain of + on a
            // one-character string for an overlapping copy (-Wrestrict).
            std::string seen(1, static_cast<char>(answer));
            seen += std::to_string(static_cast<int>(number));
            seen += ' ';
            seen += std::to_string(streams::pending_error());
            ::write(STDOUT_FILENO, seen.data(), seen.size());
        });
        EXPECT_EQ(run.output, "y12 0");
    }
}

// The real thing: a pipe made non-blocking while nothing is in it yet.
TEST(PlainBindingInput, NonBlockingInputIsWaitedFor) {
    const ChildRun run = run_in_child([] {
        int input[2];
        if (::pipe(input) != 0) ::_exit(1);
        ::fcntl(input[0], F_SETFL, O_NONBLOCK);
        if (::fork() == 0) {
            ::usleep(50000);
            ::write(input[1], "p\n", 2);
            ::_exit(0);
        }
        ::close(input[1]);
        ::dup2(input[0], STDIN_FILENO);
        lifecycle::start_system_layer();
        console::bind_console();
        const unsigned char answer = streams::read_answer(streams::standard_input());
        ::write(STDOUT_FILENO, &answer, 1);
    });
    EXPECT_EQ(run.output, "p");
}

}  // namespace
}  // namespace quorvane::testing_support
