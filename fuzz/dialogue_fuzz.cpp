// The whole dialogue on arbitrary standard input, in plain mode: the program
// of this build runs as a child with the input in a file and its output in
// another. It must end in time, by itself, and only as the dialogue can end:
// the normal exit (0), the end of the input (100), text that is not a
// number (106) or a number too large to store (205).

#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern char** environ;

namespace {

// Generous beside the few milliseconds a run takes, even with sanitizers:
// only a program that waits for input it will never get comes near it.
constexpr int run_time_limit_ms = 10'000;

constexpr std::string_view banner = "Quorvane\r\nSigned by Pellimar\r\nVersion Alpha 1.0.1\r\n\r\n";
constexpr std::string_view credits_line = " This was produced on Brisklet in 2013 alpha-1.0.1\r\n";

void check(bool property) {
    if (!property) __builtin_trap();
}

int memory_file(const char* name) {
    const int descriptor = memfd_create(name, MFD_CLOEXEC);
    check(descriptor >= 0);
    return descriptor;
}

void write_all(int descriptor, const std::uint8_t* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(descriptor, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        check(written > 0);
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

std::string read_all_from_start(int descriptor) {
    std::string bytes;
    char chunk[65536];
    check(::lseek(descriptor, 0, SEEK_SET) == 0);
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        check(got >= 0);
        if (got == 0) return bytes;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

pid_t start_program(int input, int output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    char program[] = QUORVANE_BINARY;
    char* arguments[] = {program, nullptr};
    pid_t child = -1;
    check(posix_spawn(&child, program, &actions, nullptr, arguments, environ) == 0);
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Waits on a process descriptor, so the time limit costs no polling loop.
bool ended_in_time(pid_t child) {
    const int process = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    check(process >= 0);
    pollfd waiting{process, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&waiting, 1, run_time_limit_ms);
    } while (ready < 0 && errno == EINTR);
    ::close(process);
    return ready > 0;
}

int exit_status(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) check(errno == EINTR);
    // Death by a signal means a fault went past the program's own report.
    check(WIFEXITED(status));
    return WEXITSTATUS(status);
}

bool ends_with(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int input = memory_file("dialogue-input");
    const int output = memory_file("dialogue-output");
    write_all(input, data, size);
    check(::lseek(input, 0, SEEK_SET) == 0);

    const pid_t child = start_program(input, output);
    if (!ended_in_time(child)) {
        ::kill(child, SIGKILL);
        exit_status(child);
        __builtin_trap();
    }
    const int status = exit_status(child);
    const std::string shown = read_all_from_start(output);
    ::close(input);
    ::close(output);

    check(status == 0 || status == 100 || status == 106 || status == 205);
    // Every run starts with the banner, whatever the input, and every line
    // it writes ends CR LF: in plain mode nothing is echoed, so no line feed
    // typed in the input reaches the output.
    check(shown.starts_with(banner));
    for (std::size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at + 1)) {
        check(at > 0 && shown[at - 1] == '\r');
    }
    if (status == 0) {
        check(ends_with(shown, credits_line));
    } else {
        check(shown.find("Runtime error " + std::to_string(status) + " at $") != std::string::npos);
    }
    return 0;
}
