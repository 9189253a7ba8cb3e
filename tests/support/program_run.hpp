#pragma once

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

}  // namespace quorvane::testing_support
