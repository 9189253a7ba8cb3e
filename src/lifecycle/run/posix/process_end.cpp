/*
 * Ends the POSIX process through _exit, which skips atexit handlers and stdio flushing.
 */
#include "lifecycle/run/process_end.hpp"

#include <unistd.h>

namespace quorvane::lifecycle {

void end_process(int exit_code) { _exit(exit_code); }

}  // namespace quorvane::lifecycle
