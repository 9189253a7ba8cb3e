#pragma once

#include "console/pending_error.hpp"

namespace quorvane::lifecycle {

// Records the error and ends the process through the exit sequence, with
// the error number as exit code.
[[noreturn]] void run_time_error_stop(console::ErrorCode number, const void* location, const void* frame);

// Ends the run with exit code 0 through the same exit sequence.
[[noreturn]] void normal_exit();

}  // namespace quorvane::lifecycle
