#pragma once

#include "lifecycle/report/backtrace_walk.hpp"

namespace quorvane::lifecycle {

// The walk of the run-time error report, the platform's way: from the
// frame the error arose in (and the location, where the platform needs it
// to find the caller), with the same order, limits and ends as walk_backtrace.
void walk_error_backtrace(const void* error_location, const void* error_frame, bool to_character_device,
                          BacktraceLineWriter write_line);

}  // namespace quorvane::lifecycle
