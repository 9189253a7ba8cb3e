/*
 * Runs the built program on an input stored in an unlinked temporary file and gives how it ended,
 * with the output gathered by run_to_end, read back from a second temporary file, or read from a
 * raw pseudo-terminal. The file and terminal runners close their copies of the child's descriptors
 * right after starting it, so only the program holds them.
 */
#include "support/program_run.hpp"

#include "support/pseudo_terminal.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace quorvane::testing_support {

namespace {

void write_all(int descriptor, const std::string& bytes) {
    // Partial writes advance done: 10000 bytes written 4096 at a time continue from offset 4096
    // with 5904 left.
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
    // O_CLOEXEC keeps this descriptor out of started programs except where it is duplicated onto
    // standard input; after the unlink the file goes away with its last descriptor.
    const int descriptor = ::mkostemp(name, O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error("no temporary input file");
    ::unlink(name);
    // Rewinding afterward lets the program read from the first byte; an empty input gives it end
    // of file at once.
    write_all(descriptor, input);
    ::lseek(descriptor, 0, SEEK_SET);
    return descriptor;
}

}  // namespace

ProgramRun finish_program(pid_t child) {
    return ended_run(wait_for_end_within(child, std::chrono::seconds(10)).status, "");
}

ProgramRun run_program(const std::string& input) {
    const int input_descriptor = input_file(input);
    ProgramRun run = run_to_end(built_program, input_descriptor);
    ::close(input_descriptor);
    return run;
}

ProgramRun run_program_into_file(const std::string& input) {
    char name[] = "/tmp/quorvane-output-XXXXXX";
    const int descriptor = ::mkostemp(name, O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error("no temporary output file");
    // Opened before the unlink, while the name still exists; its own offset stays at 0, so it
    // reads from the start whatever the writer's offset.
    const int reader = ::open(name, O_RDONLY);
    ::unlink(name);
    const int input_descriptor = input_file(input);
    const pid_t child = start_program(built_program, {input_descriptor, descriptor, -1});
    ::close(input_descriptor);
    ::close(descriptor);
    if (child < 0) throw std::runtime_error("the program could not be started");
    ProgramRun run = finish_child(child, "");
    run.output = read_to_end(reader);
    ::close(reader);
    return run;
}

ProgramRun run_program_onto_terminal(const std::string& input) {
    PseudoTerminal terminal;
    if (!terminal.available()) throw std::runtime_error("no pseudo-terminal");
    const int input_descriptor = input_file(input);
    const int screen = terminal.open_device(true);
    const pid_t child = start_program(built_program, {input_descriptor, screen, -1}, alone);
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
