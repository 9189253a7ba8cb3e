#pragma once

namespace quorvane::console::terminal {

// The signals that concern the terminal while the program holds it.
//
// Every signal whose default action ends the process (the interrupt and
// quit keys, SIGTERM, SIGHUP, SIGPIPE, SIGALRM, SIGUSR1 and the others)
// restores the terminal, then ends the process by the same signal with its
// default action. A stop from outside (SIGTSTP, SIGTTIN, SIGTTOU) restores
// the terminal, then stops the process by that signal. On SIGCONT line
// entry's mode is set again, and on SIGWINCH the window has a new size;
// both are noted for the normal code and wake its wait for a key.
//
// A signal the program was started with ignored stays ignored, and one that
// already has a handler (the fault handler's) keeps it. The handlers only
// call async-signal-safe functions; what needs the terminal's answers is
// left to the normal code.
void install_terminal_signal_handlers();

// What happened to the terminal since the last call.
struct TerminalEvents {
    bool resumed;  // the program went on after a stop
    bool resized;  // the window changed its size
};

// Takes the events noted so far, and empties the wake descriptor.
TerminalEvents take_terminal_events();

// Readable whenever an event has been noted and not yet taken; -1 before
// the handlers are installed.
int terminal_event_descriptor();

}  // namespace quorvane::console::terminal
