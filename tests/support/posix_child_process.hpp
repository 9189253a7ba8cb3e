#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

// The one way the tests, the benchmarks and the fuzz targets start and wait
// for other processes: a program started on descriptors of the caller's
// choosing, or a piece of the lifecycle run in a forked child, where it may
// change the floating-point setting, install the fault handler and end the
// process without touching the test process.

extern char** environ;

namespace quorvane::testing_support {

// The descriptors a started program gets as its standard input, output and
// error; -1 leaves it the caller's own.
struct StandardDescriptors {
    int input = -1;
    int output = -1;
    int errors = -1;
};

// Starts the program named by arguments[0] (looked up on PATH when the name
// has no slash) with the null-terminated arguments. Gives -1 when it cannot
// be started. Descriptors opened with O_CLOEXEC stay out of the program.
inline pid_t start_program(const char* const* arguments, StandardDescriptors descriptors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (descriptors.input >= 0) posix_spawn_file_actions_adddup2(&actions, descriptors.input, STDIN_FILENO);
    if (descriptors.output >= 0) posix_spawn_file_actions_adddup2(&actions, descriptors.output, STDOUT_FILENO);
    if (descriptors.errors >= 0) posix_spawn_file_actions_adddup2(&actions, descriptors.errors, STDERR_FILENO);
    pid_t child = -1;
    const int spawned =
        ::posix_spawnp(&child, arguments[0], &actions, nullptr, const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : -1;
}

// The child's wait status, once it has ended.
inline int wait_for_end(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return status;
}

struct ChildRun {
    std::string output;  // every byte written on the child's descriptor 1
    int exit_code;       // -1 when a signal ended it
    int signal;          // that signal, 0 when it exited
};

inline std::string read_to_end(int descriptor) {
    std::string bytes;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return bytes;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

inline ChildRun finish_child(pid_t child, std::string output) {
    const int status = wait_for_end(child);
    if (WIFSIGNALED(status)) return {std::move(output), -1, WTERMSIG(status)};
    return {std::move(output), WEXITSTATUS(status), 0};
}

// The body runs with standard input on /dev/null and descriptor 1 on a
// pipe; a body that returns ends the child with exit code 0.
template <typename Body>
ChildRun run_in_child(Body body) {
    int output_pipe[2];
    if (::pipe(output_pipe) != 0) throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        const int nothing = ::open("/dev/null", O_RDONLY);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(output_pipe[1], STDOUT_FILENO);
        ::close(output_pipe[0]);
        ::close(output_pipe[1]);
        body();
        ::_exit(0);
    }
    ::close(output_pipe[1]);
    std::string output = read_to_end(output_pipe[0]);
    ::close(output_pipe[0]);
    return finish_child(child, std::move(output));
}

}  // namespace quorvane::testing_support
