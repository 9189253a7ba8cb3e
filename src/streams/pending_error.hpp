#pragma once

#include "streams/floating_point_wait.hpp"
#include "streams/run_time_errors.hpp"

namespace quorvane::streams {

// A failed stream operation leaves its code here and returns; every stream
// operation started while a code is pending does nothing.
ErrorCode pending_error();
void set_pending_error(ErrorCode code);
void clear_pending_error();

// The run-time error stop, supplied by the program's lifecycle. It must not
// return. Location is a code address, frame the frame the error arose in.
using ErrorStop = void (*)(ErrorCode number, const void* location, const void* frame);
void install_error_stop(ErrorStop stop);

// The part of the check that looks at the pending code;
// stop_on_pending_error is the one to call. Not inlined, so the return
// location it reports is the place of the check in its caller.
[[gnu::noinline]] void check_pending_error();

// Turns a pending code into the run-time error stop. The code is cleared
// first, because the report is written with ordinary stream writes. The
// location reported is the code just after the check's call in the caller,
// and the frame is the caller's, so every call site has a location of its
// own.
//
// The x87 unit raises an unmasked exception only at its next floating-point
// instruction, which may lie in whatever routine runs next. The wait here
// makes an exception left by the caller since its previous check (the store
// of a typed value too large for a double, say) fault at this check, in the
// caller's own frame, just before the call that looks at the pending code.
[[gnu::always_inline]] inline void stop_on_pending_error() {
    raise_pending_floating_point_exception();
    check_pending_error();
}

}  // namespace quorvane::streams
