#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

// Runs a piece of the lifecycle in a forked child, where it may change the
// floating-point setting, install the fault handler and end the process
// without touching the test process.

namespace quorvane::testing_support {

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
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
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
