#include "streams/pending_error.hpp"

#include <unistd.h>

#include "numbers/frame_link.hpp"

namespace quorvane::streams {

namespace {

ErrorCode pending_code = 0;

// Until the lifecycle installs the full stop, the process ends with the
// code as its exit code.
void end_with_code(ErrorCode number, const void*, const void*) { _exit(number); }

ErrorStop error_stop = end_with_code;

}  // namespace

ErrorCode pending_error() { return pending_code; }
void set_pending_error(ErrorCode code) { pending_code = code; }
void clear_pending_error() { pending_code = 0; }

void install_error_stop(ErrorStop stop) { error_stop = stop; }

void check_pending_error() {
    const ErrorCode code = pending_code;
    if (code == 0) return;
    pending_code = 0;
    // This routine's own frame record holds the caller's frame.
    const void* const caller_frame = numbers::frame_link_of(__builtin_frame_address(0));
    error_stop(code, __builtin_return_address(0), caller_frame);
    _exit(code);
}

}  // namespace quorvane::streams
