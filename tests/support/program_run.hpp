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

// The built program's command line for start_program: its path alone.
inline constexpr const char* built_program[] = {QUORVANE_BINARY, nullptr};

// Waits for the program to end; one that is still running after ten seconds
// (waiting for input that will never come) is killed, and the run shows
// SIGKILL, so a fault makes the test fail instead of hanging it.
ProgramRun finish_program(pid_t child);

}  // namespace quorvane::testing_support
