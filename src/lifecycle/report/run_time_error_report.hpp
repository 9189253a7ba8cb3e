#pragma once

#include "streams/pending_error.hpp"

namespace quorvane::lifecycle {

// Writes the report on the report stream, every line ending CR LF:
//   Runtime error <number> at $<location>
//     $<location>
//     $<return location>      one line for each frame the backtrace visits
//   (an empty line)
// A location is its offset in the program image as eight upper-case
// hexadecimal digits. Uses nothing that is unsafe in a signal handler.
void write_run_time_error_report(streams::ErrorCode number, const void* location, const void* frame);

}  // namespace quorvane::lifecycle
