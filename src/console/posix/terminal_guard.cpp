#include "console/posix/terminal_guard.hpp"

#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>

#include "console/posix/terminal_signals.hpp"

namespace quorvane::console::terminal {

namespace {

struct SavedTerminal {
    int descriptor = -1;
    termios found{};       // as the program found it
    termios line_entry{};  // line entry's mode
};

// The input terminal first; the output terminal only when it is another
// device. Written before any handler can read them, and never again.
SavedTerminal saved_terminals[2];
volatile sig_atomic_t saved_count = 0;
// Whether line entry's mode is set, so that a restore after a stop or at the
// end never sets the terminal of a job that has it meanwhile.
volatile sig_atomic_t mode_is_set = 0;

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

bool has_mode(int descriptor, const termios& expected) {
    termios now{};
    if (::tcgetattr(descriptor, &now) != 0) return false;
    return now.c_iflag == expected.c_iflag && now.c_oflag == expected.c_oflag && now.c_lflag == expected.c_lflag;
}

void set_line_entry_mode() {
    for (int index = 0; index < saved_count; ++index) {
        ::tcsetattr(saved_terminals[index].descriptor, TCSANOW, &saved_terminals[index].line_entry);
    }
    mode_is_set = 1;
}

}  // namespace

void take_terminal(int input_descriptor, int output_descriptor) {
    const bool one_device = same_device(input_descriptor, output_descriptor);
    int count = 0;
    if (::tcgetattr(input_descriptor, &saved_terminals[count].found) == 0) {
        saved_terminals[count++].descriptor = input_descriptor;
    }
    if (!one_device && ::tcgetattr(output_descriptor, &saved_terminals[count].found) == 0) {
        saved_terminals[count++].descriptor = output_descriptor;
    }
    for (int index = 0; index < count; ++index) {
        SavedTerminal& saved = saved_terminals[index];
        saved.line_entry = saved.found;
        const bool is_input = saved.descriptor == input_descriptor;
        if (is_input) set_input_mode(saved.line_entry);
        if (!is_input || one_device) set_output_mode(saved.line_entry);
    }
    saved_count = count;
    install_terminal_signal_handlers();
    set_line_entry_mode();
}

void restore_terminal() {
    if (mode_is_set == 0) return;
    for (int index = 0; index < saved_count; ++index) {
        ::tcsetattr(saved_terminals[index].descriptor, TCSANOW, &saved_terminals[index].found);
    }
    mode_is_set = 0;
}

bool holds_foreground() {
    if (saved_count == 0) return false;
    const pid_t foreground = ::tcgetpgrp(saved_terminals[0].descriptor);
    return foreground >= 0 && foreground == ::getpgrp();
}

bool retake_terminal() {
    if (saved_count == 0 || !holds_foreground()) return false;
    bool all_in_mode = true;
    for (int index = 0; index < saved_count; ++index) {
        all_in_mode = all_in_mode && has_mode(saved_terminals[index].descriptor, saved_terminals[index].line_entry);
    }
    if (all_in_mode && mode_is_set != 0) return false;
    set_line_entry_mode();
    return true;
}

}  // namespace quorvane::console::terminal
