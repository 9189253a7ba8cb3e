#pragma once

namespace quorvane::console::terminal {

// Holds the terminal's state as the program found it, and puts it back on
// every way out: the release at the end of the run (normal end, run-time
// error stop, fault), and every signal that ends or stops the program from
// outside (see terminal_signals).

// Remembers the state of the input terminal (and of the output terminal
// when it is another one), installs the signal handlers, then sets line
// entry's mode: keys one by one without echo, no CR/LF translation, no flow
// control, no extended input processing, no output post-processing; the
// interrupt and quit keys still raise their signals, the suspend key is a
// plain key.
void take_terminal(int input_descriptor, int output_descriptor);

// Puts the remembered state back; harmless when called again, and when the
// terminal is not held. Async-signal-safe: nothing but tcsetattr.
void restore_terminal();

// Sets line entry's mode again after the program was stopped, when it is the
// terminal's foreground job; nothing otherwise, since the terminal then
// belongs to another job. Gives true when the mode had to be set, that is
// when someone else had the terminal meanwhile. Async-signal-safe.
bool retake_terminal();

// True while the program is the terminal's foreground job: only then may it
// ask the terminal anything, whose answer would otherwise go to another job.
bool holds_foreground();

}  // namespace quorvane::console::terminal
