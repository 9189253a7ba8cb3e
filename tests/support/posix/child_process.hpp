#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string>

// The one way the tests, the benchmarks and the fuzz targets start and wait
// for other processes: a program started on descriptors of the caller's
// choosing, or a piece of the lifecycle run in a forked child, where it may
// change the floating-point setting, install the fault handler and end the
// process without touching the test process.

extern char** environ;

namespace quorvane::testing_support {

// As a standard descriptor: the program starts with that descriptor closed.
inline constexpr int closed_descriptor = -2;

// The descriptors a started program gets as its standard input, output and
// error; -1 leaves it the caller's own.
struct StandardDescriptors {
    int input = -1;
    int output = -1;
    int errors = -1;
};

struct StartOptions {
    // A session of its own, so that no terminal of the caller becomes its
    // controlling terminal and no signal to the caller's group reaches it.
    bool own_session = false;
    // None of the caller's descriptors but the standard three, even those
    // opened without O_CLOEXEC: a pipe end left open would keep an input from
    // ever ending and a reader from ever going away.
    bool standard_descriptors_only = false;
    // SIGPIPE ignored, as from a shell's `trap '' PIPE`; otherwise it has its
    // default action, whatever the caller's is.
    bool sigpipe_ignored = false;
    // A terminal device opened as standard input and output inside the
    // program's own session, which it becomes the controlling terminal of.
    const char* controlling_terminal = nullptr;
};

// The program alone, as a shell would start it from a terminal of its own.
inline constexpr StartOptions alone{.own_session = true, .standard_descriptors_only = true};

namespace child_start {

inline void place_descriptor(posix_spawn_file_actions_t& actions, int descriptor, int standard) {
    if (descriptor == closed_descriptor)
        posix_spawn_file_actions_addclose(&actions, standard);
    else if (descriptor >= 0)
        posix_spawn_file_actions_adddup2(&actions, descriptor, standard);
}

inline void place_descriptors(posix_spawn_file_actions_t& actions, StandardDescriptors descriptors,
                              const StartOptions& options) {
    if (options.controlling_terminal != nullptr) {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, options.controlling_terminal, O_RDWR, 0);
        posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDOUT_FILENO);
    }
    place_descriptor(actions, descriptors.input, STDIN_FILENO);
    place_descriptor(actions, descriptors.output, STDOUT_FILENO);
    place_descriptor(actions, descriptors.errors, STDERR_FILENO);
    if (options.standard_descriptors_only) posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
}

// The session is made before the file actions run, so a terminal opened by
// them becomes the controlling terminal. SIGPIPE's default action is given
// back here; an ignored SIGPIPE is inherited instead (see IgnoredSigpipe).
inline void set_attributes(posix_spawnattr_t& attributes, const StartOptions& options) {
    short flags = 0;
    if (options.own_session) flags |= POSIX_SPAWN_SETSID;
    if (!options.sigpipe_ignored) {
        sigset_t defaulted;
        sigemptyset(&defaulted);
        sigaddset(&defaulted, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaulted);
        flags |= POSIX_SPAWN_SETSIGDEF;
    }
    posix_spawnattr_setflags(&attributes, flags);
}

// posix_spawn can give a started program a signal's default action but
// cannot make it ignore one; an ignored disposition outlives exec, so the
// caller ignores SIGPIPE for as long as the start takes. The caller is held
// inside posix_spawn meanwhile and writes nothing that could raise it.
class IgnoredSigpipe {
public:
    explicit IgnoredSigpipe(bool wanted) : wanted_(wanted) {
        if (!wanted_) return;
        struct sigaction ignored {};
        ignored.sa_handler = SIG_IGN;
        sigemptyset(&ignored.sa_mask);
        ::sigaction(SIGPIPE, &ignored, &saved_);
    }
    ~IgnoredSigpipe() {
        if (wanted_) ::sigaction(SIGPIPE, &saved_, nullptr);
    }
    IgnoredSigpipe(const IgnoredSigpipe&) = delete;
    IgnoredSigpipe& operator=(const IgnoredSigpipe&) = delete;

private:
    bool wanted_;
    struct sigaction saved_ {};
};

}  // namespace child_start

// Starts the program named by arguments[0] (looked up on PATH when the name
// has no slash) with the null-terminated arguments. Gives -1 when it cannot
// be started. Descriptors opened with O_CLOEXEC stay out of the program.
inline pid_t start_program(const char* const* arguments, StandardDescriptors descriptors,
                           const StartOptions& options = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    child_start::place_descriptors(actions, descriptors, options);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    child_start::set_attributes(attributes, options);
    pid_t child = -1;
    int spawned;
    {
        const child_start::IgnoredSigpipe ignored(options.sigpipe_ignored);
        spawned =
            ::posix_spawnp(&child, arguments[0], &actions, &attributes, const_cast<char* const*>(arguments), environ);
    }
    posix_spawnattr_destroy(&attributes);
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

// Whether the child ends within the time limit; it is left to be collected
// with wait_for_end. The wait is on a process descriptor, so the limit costs
// no polling loop. Where the kernel gives no process descriptor the wait has
// no limit: the limit only keeps a hanging run from hanging its caller.
inline bool ends_within(pid_t child, std::chrono::milliseconds limit) {
    // Debian 12's <sys/pidfd.h> declares pidfd_open without C linkage.
    const int process = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    if (process < 0) return true;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    pollfd waiting{process, POLLIN, 0};
    int ready;
    do {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        ready = ::poll(&waiting, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
    } while (ready < 0 && errno == EINTR);
    ::close(process);
    return ready > 0;
}

struct TimedEnd {
    int status;    // the wait status
    bool in_time;  // false: the child was still running at the limit and was killed
};

// Waits for the child to end; one still running at the limit is killed with
// SIGKILL, which its status then shows.
inline TimedEnd wait_for_end_within(pid_t child, std::chrono::milliseconds limit) {
    const bool in_time = ends_within(child, limit);
    if (!in_time) ::kill(child, SIGKILL);
    return {wait_for_end(child), in_time};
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

// Reads what arrives on the descriptor onto the end of received until the
// text is in it. False when the descriptor ends first, or when nothing
// arrives for the pause (five seconds unless told).
inline bool read_until(int descriptor, const std::string& text, std::string& received, int pause_milliseconds = 5000) {
    char chunk[4096];
    while (received.find(text) == std::string::npos) {
        pollfd ready{descriptor, POLLIN, 0};
        const int result = ::poll(&ready, 1, pause_milliseconds);
        if (result < 0 && errno == EINTR) continue;
        if (result <= 0) return false;
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        received.append(chunk, static_cast<std::size_t>(got));
    }
    return true;
}

inline ChildRun ended_run(int status, std::string output) {
    if (WIFSIGNALED(status)) return {std::move(output), -1, WTERMSIG(status)};
    return {std::move(output), WEXITSTATUS(status), 0};
}

inline ChildRun finish_child(pid_t child, std::string output) {
    return ended_run(wait_for_end(child), std::move(output));
}

// Runs the program to its end with its standard output on a pipe, and gives
// every byte it wrote there; standard input and error as StandardDescriptors
// takes them.
inline ChildRun run_to_end(const char* const* arguments, int input = -1, int errors = -1) {
    int output_pipe[2];
    if (::pipe2(output_pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const pid_t child = start_program(arguments, {input, output_pipe[1], errors});
    ::close(output_pipe[1]);
    if (child < 0) {
        ::close(output_pipe[0]);
        throw std::runtime_error(std::string(arguments[0]) + " could not be started");
    }
    std::string output = read_to_end(output_pipe[0]);
    ::close(output_pipe[0]);
    return finish_child(child, std::move(output));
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
