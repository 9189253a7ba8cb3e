#pragma once

#include <string>

namespace quorvane::testing_support {

struct ProgramRun {
    std::string output;  // every byte the program wrote on its standard output
    int exit_code;       // -1 when it was ended by a signal
    int signal;          // the ending signal, 0 when it exited
};

// Runs the built program with the input on a pipe as its standard input and
// a pipe as its standard output; the input is closed after its last byte.
ProgramRun run_program(const std::string& input);

// The same with standard output on a regular file instead of a pipe.
ProgramRun run_program_into_file(const std::string& input);

}  // namespace quorvane::testing_support
