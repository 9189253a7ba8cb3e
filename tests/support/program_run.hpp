#pragma once

#include <sys/types.h>

#include <string>

#include "support/child_process.hpp"

namespace quorvane::testing_support {

// Every byte the program wrote on its standard output, and how it ended.
using ProgramRun = ChildRun;

// Runs the built program with the input on a pipe as its standard input and
// a pipe as its standard output; the input is closed after its last byte.
ProgramRun run_program(const std::string& input);

// The same with standard output on a regular file instead of a pipe.
ProgramRun run_program_into_file(const std::string& input);

// The same with standard output on a terminal (a raw pseudo-terminal, so
// every byte arrives as written) while the input stays a pipe.
ProgramRun run_program_onto_terminal(const std::string& input);

// Starts the built program alone: in a session of its own (so that no device
// of the test becomes its controlling terminal), with no descriptor of the
// test but the two given (a pipe end left open would keep an input from
// ending or a reader from going away); an
// output of -1 starts it with descriptor 1 closed. With SIGPIPE ignored it
// inherits that, as from a shell's `trap '' PIPE`. The caller closes its
// own copies and collects the run with finish_program.
pid_t start_program_alone(int input, int output, bool sigpipe_ignored = false);

// Waits for the program to end; one that is still running after ten seconds
// (waiting for input that will never come) is killed, and the run shows
// SIGKILL, so a fault makes the test fail instead of hanging it.
ProgramRun finish_program(pid_t child);

}  // namespace quorvane::testing_support
