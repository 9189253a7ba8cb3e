#pragma once

#include "streams/pending_error.hpp"

namespace quorvane::lifecycle {

// Records the error (number, the code location that failed, the frame it
// arose in), sets the exit code to the number and runs the exit sequence.
[[noreturn]] void run_time_error_stop(streams::ErrorCode number, const void* location, const void* frame);

// Passes on the output still held, with its I/O check (a refusal stops the
// run with 101), then runs the exit sequence with no error recorded and
// exit code 0.
[[noreturn]] void normal_exit();

// True from the first step of the exit sequence on.
bool exit_sequence_started();

// Ends the process at once with the exit code already set, for a fault that
// comes while the exit sequence runs: stopping again would report over the
// report that is being written, and could fault the same way again.
[[noreturn]] void end_process_at_once();

}  // namespace quorvane::lifecycle
