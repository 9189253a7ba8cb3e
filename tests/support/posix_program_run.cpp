/*
 * Starts the built program on chosen descriptors and collects what it writes to a pipe, a
 * temporary file or a raw pseudo-terminal, with its exit code or ending signal. The runners feed
 * input from an unlinked, rewound temporary file and close the parent's copies of the program's
 * descriptors before reading, so reads end when the program does; the terminal runner reaps it
 * through finish_program's ten-second bound.
 */
#include "support/program_run.hpp"

#include "support/pseudo_terminal.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace quorvane::testing_support {

namespace {

void write_all(int descriptor, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return;  // the program ended before reading everything
        done += static_cast<std::size_t>(written);
    }
}

// The input goes through a temporary file, so a large input never blocks
// against a program that stops reading early.
int input_file(const std::string& input) {
    char name[] = "/tmp/quorvane-input-XXXXXX";
    const int descriptor = ::mkostemp(name, O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error("no temporary input file");
    ::unlink(name);
    write_all(descriptor, input);
    ::lseek(descriptor, 0, SEEK_SET);
    return descriptor;
}

ProgramRun run_with_output(const std::string& input, int output_descriptor, int read_end) {
    const int input_descriptor = input_file(input);
    const char* const arguments[] = {QUORVANE_BINARY, nullptr};
    // start_program duplicates these onto descriptors 0 and 1 in the child and leaves standard
    // error shared with the test.
    const pid_t child = start_program(arguments, {input_descriptor, output_descriptor, -1});
    if (child < 0) throw std::runtime_error("the program could not be started");
    ::close(input_descriptor);
    ::close(output_descriptor);
    // With the parent's write end closed, read_to_end meets end of file once the program's copy
    // closes; -1 marks output going to a file that is read afterward.
    std::string output = read_end >= 0 ? read_to_end(read_end) : std::string{};
    return finish_child(child, std::move(output));
}

}  // namespace

pid_t start_program_alone(int input, int output, bool sigpipe_ignored) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        ::dup2(input, STDIN_FILENO);
        if (output < 0) ::close(STDOUT_FILENO);
        else ::dup2(output, STDOUT_FILENO);
        // An ignored disposition survives execl, so the program starts with SIGPIPE ignored.
        if (sigpipe_ignored) ::signal(SIGPIPE, SIG_IGN);
        // The test's other ends of the same pipes would keep an input from
        // ever ending and a reader from ever going away.
        ::close_range(3, ~0U, 0);
        ::execl(QUORVANE_BINARY, QUORVANE_BINARY, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

ProgramRun finish_program(pid_t child) {
    // 1000 rounds of 10 ms give the ten-second limit; WNOHANG lets each round check without
    // blocking.
    for (int round = 0; round < 1000; ++round) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            if (WIFSIGNALED(status)) return {"", -1, WTERMSIG(status)};
            return {"", WEXITSTATUS(status), 0};
        }
        ::usleep(10000);
    }
    ::kill(child, SIGKILL);
    // The blocking wait after SIGKILL reaps the child, so the run shows signal 9 and exit code -1.
    return finish_child(child, "");
}

ProgramRun run_program(const std::string& input) {
    int output_pipe[2];
    // O_CLOEXEC keeps both ends out of the program except the write end duplicated onto its
    // descriptor 1, whose copy loses the flag.
    if (::pipe2(output_pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    ProgramRun run = run_with_output(input, output_pipe[1], output_pipe[0]);
    ::close(output_pipe[0]);
    return run;
}

ProgramRun run_program_into_file(const std::string& input) {
    char name[] = "/tmp/quorvane-output-XXXXXX";
    const int descriptor = ::mkostemp(name, O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error("no temporary output file");
    // Opened before the unlink, while the name still exists, with its own offset at 0.
    const int reader = ::open(name, O_RDONLY);
    ::unlink(name);
    ProgramRun run = run_with_output(input, descriptor, -1);
    run.output = read_to_end(reader);
    ::close(reader);
    return run;
}

ProgramRun run_program_onto_terminal(const std::string& input) {
    PseudoTerminal terminal;
    if (!terminal.available()) throw std::runtime_error("no pseudo-terminal");
    const int input_descriptor = input_file(input);
    const int screen = terminal.open_device(true);
    // In a session of its own the program does not take the device as its controlling terminal,
    // and every descriptor from 3 upward is closed in it.
    const pid_t child = start_program_alone(input_descriptor, screen);
    ::close(input_descriptor);
    ::close(screen);
    // Read until the program has ended and its side of the terminal is
    // closed; the pause only bounds a run that hangs.
    std::string shown = terminal.read_shown(5000);
    ProgramRun run = finish_program(child);
    run.output = std::move(shown);
    return run;
}

}  // namespace quorvane::testing_support
