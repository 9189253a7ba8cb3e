#include "lifecycle/report/error_backtrace.hpp"

namespace quorvane::lifecycle {

// Every frame holds its caller's frame and its return location, so the
// frame alone leads to the callers.
void walk_error_backtrace(const void*, const void* error_frame, bool to_character_device,
                          BacktraceLineWriter write_line) {
    walk_backtrace(error_frame, to_character_device, write_line);
}

}  // namespace quorvane::lifecycle
