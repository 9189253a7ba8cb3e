#pragma once

namespace quorvane::console::terminal {

// Holds the terminal's state as the program found it, and puts it back on
// every way out: the release at the end of the run (normal end, run-time
// error stop, fault), and the signals that end a program from outside
// (SIGINT, SIGTERM, SIGHUP, SIGQUIT), which restore and then end the process
// by the same signal with its default action.

// Remembers the state of the input terminal (and of the output terminal
// when it is another one), installs the signal handlers, then sets line
// entry's mode: keys one by one without echo, no CR/LF translation, no flow
// control, no extended input processing, no output post-processing; the
// interrupt and quit keys still raise their signals, the suspend key is a
// plain key.
void take_terminal(int input_descriptor, int output_descriptor);

// Puts the remembered state back; harmless when called again.
// Async-signal-safe: nothing but tcsetattr.
void restore_terminal();

}  // namespace quorvane::console::terminal
