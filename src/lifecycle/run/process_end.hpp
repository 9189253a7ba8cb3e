#pragma once

namespace quorvane::lifecycle {

// Ends the process at once with the exit code: no handler, destructor or
// library clean-up runs, and nothing buffered outside the program's own
// streams is written. Async-signal-safe.
[[noreturn]] void end_process(int exit_code);

}  // namespace quorvane::lifecycle
