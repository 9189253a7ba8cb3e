#include "console/terminal/terminal_guard.hpp"

#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>

namespace quorvane::console::terminal {

namespace {

struct SavedTerminal {
    int descriptor = -1;
    termios state{};
};

// The input terminal first; the output terminal only when it is another
// device. Written before any handler can read them, and never again.
SavedTerminal saved_terminals[2];
volatile sig_atomic_t saved_count = 0;

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void restore_then_end(int signal_number) {
    restore_terminal();
    // SA_RESETHAND has put the default action back; the signal stays
    // blocked while this handler runs, and ends the process as it returns.
    ::raise(signal_number);
}

// A signal the program was started with ignored stays ignored.
void install_ending_handlers() {
    for (const int signal_number : ending_signals) {
        struct sigaction previous {};
        if (::sigaction(signal_number, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = restore_then_end;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(signal_number, &action, nullptr);
    }
}

bool same_device(int first, int second) {
    struct stat first_status {};
    struct stat second_status {};
    if (::fstat(first, &first_status) != 0 || ::fstat(second, &second_status) != 0) return true;
    return first_status.st_rdev == second_status.st_rdev;
}

void set_input_mode(termios& mode) {
    mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
    mode.c_lflag |= ISIG;
    mode.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | IXOFF | ISTRIP);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    mode.c_cc[VSUSP] = _POSIX_VDISABLE;
#ifdef VDSUSP
    // Where it exists its key is Ctrl+Y, which erases the line here.
    mode.c_cc[VDSUSP] = _POSIX_VDISABLE;
#endif
}

void set_output_mode(termios& mode) { mode.c_oflag &= ~static_cast<tcflag_t>(OPOST); }

}  // namespace

void take_terminal(int input_descriptor, int output_descriptor) {
    const bool one_device = same_device(input_descriptor, output_descriptor);
    int count = 0;
    if (::tcgetattr(input_descriptor, &saved_terminals[count].state) == 0) {
        saved_terminals[count++].descriptor = input_descriptor;
    }
    if (!one_device && ::tcgetattr(output_descriptor, &saved_terminals[count].state) == 0) {
        saved_terminals[count++].descriptor = output_descriptor;
    }
    saved_count = count;
    install_ending_handlers();

    for (int index = 0; index < count; ++index) {
        const SavedTerminal& saved = saved_terminals[index];
        termios mode = saved.state;
        const bool is_input = saved.descriptor == input_descriptor;
        if (is_input) set_input_mode(mode);
        if (!is_input || one_device) set_output_mode(mode);
        ::tcsetattr(saved.descriptor, TCSANOW, &mode);
    }
}

void restore_terminal() {
    for (int index = 0; index < saved_count; ++index) {
        ::tcsetattr(saved_terminals[index].descriptor, TCSANOW, &saved_terminals[index].state);
    }
}

}  // namespace quorvane::console::terminal
