#include "console/posix/terminal_signals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "console/posix/terminal_guard.hpp"

namespace quorvane::console::terminal {

namespace {

// The handlers write one byte for each event to a pipe, so that a wait that
// polls its read end cannot miss an event that comes just before the wait
// begins, and no event is lost between noting and taking it.
int event_pipe[2] = {-1, -1};
constexpr char resumed_byte = 'c';
constexpr char resized_byte = 'w';

constexpr int stop_signals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

// Signals whose default action is not to end the process: they continue,
// stop or are ignored by default. SIGKILL and SIGSTOP cannot be caught.
bool default_action_ends_process(int signal_number) {
    switch (signal_number) {
        case SIGKILL:
        case SIGSTOP:
        case SIGTSTP:
        case SIGTTIN:
        case SIGTTOU:
        case SIGCONT:
        case SIGCHLD:
        case SIGURG:
        case SIGWINCH: return false;
        default: return true;
    }
}

// A full pipe already holds a wake-up: the byte is dropped.
void note_event(char event) {
    const int saved_errno = errno;
    [[maybe_unused]] const ssize_t written = ::write(event_pipe[1], &event, 1);
    errno = saved_errno;
}

void restore_then_end(int signal_number) {
    restore_terminal();
    // SA_RESETHAND has put the default action back; the signal stays
    // blocked while this handler runs, and ends the process as it returns.
    ::raise(signal_number);
}

void install(int signal_number, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Restoring the terminal from a background job must not stop it again.
    sigaddset(&action.sa_mask, SIGTTOU);
    // Without SA_RESTART a wait for a key returns at once and looks at the
    // events; every read and write is made again after EINTR.
    action.sa_flags = flags;
    ::sigaction(signal_number, &action, nullptr);
}

void restore_then_stop(int signal_number) {
    const int saved_errno = errno;
    restore_terminal();
    // The stop itself is the default action, taken as soon as the signal is
    // raised and unblocked; the process goes on here after SIGCONT.
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    ::sigaction(signal_number, &default_action, nullptr);
    ::raise(signal_number);
    sigset_t this_signal;
    sigemptyset(&this_signal);
    sigaddset(&this_signal, signal_number);
    ::sigprocmask(SIG_UNBLOCK, &this_signal, nullptr);
    install(signal_number, restore_then_stop, 0);
    errno = saved_errno;
}

// A SIGCONT that finds line entry's mode still set (a `kill -CONT` while
// running, or a stop nobody else used) changes nothing on the screen.
void retake_after_stop(int) {
    const int saved_errno = errno;
    if (retake_terminal()) note_event(resumed_byte);
    errno = saved_errno;
}

void note_new_size(int) { note_event(resized_byte); }

bool is_left_to_default(int signal_number) {
    struct sigaction previous {};
    return ::sigaction(signal_number, nullptr, &previous) == 0 && (previous.sa_flags & SA_SIGINFO) == 0 &&
           previous.sa_handler == SIG_DFL;
}

}  // namespace

void install_terminal_signal_handlers() {
    if (::pipe2(event_pipe, O_NONBLOCK | O_CLOEXEC) != 0) event_pipe[0] = event_pipe[1] = -1;
    for (int signal_number = 1; signal_number <= SIGRTMAX; ++signal_number) {
        if (default_action_ends_process(signal_number) && is_left_to_default(signal_number)) {
            install(signal_number, restore_then_end, SA_RESETHAND);
        }
    }
    for (const int signal_number : stop_signals) {
        if (is_left_to_default(signal_number)) install(signal_number, restore_then_stop, 0);
    }
    install(SIGCONT, retake_after_stop, 0);
    install(SIGWINCH, note_new_size, 0);
}

TerminalEvents take_terminal_events() {
    TerminalEvents events{false, false};
    char noted[64];
    for (;;) {
        const ssize_t got = event_pipe[0] < 0 ? -1 : ::read(event_pipe[0], noted, sizeof noted);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return events;
        for (ssize_t index = 0; index < got; ++index) {
            if (noted[index] == resumed_byte) events.resumed = true;
            if (noted[index] == resized_byte) events.resized = true;
        }
    }
}

int terminal_event_descriptor() { return event_pipe[0]; }

}  // namespace quorvane::console::terminal
