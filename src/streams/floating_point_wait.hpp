#pragma once

// raise_pending_floating_point_exception(): makes an exception that earlier
// arithmetic left pending in the floating-point unit fault here, at a place
// of the caller's choosing, and does nothing when none is pending. It is
// inline by force, so that the fault lies in the caller's own frame. Each
// processor supplies it in its folder of this layer.
#if QUORVANE_SOFT_EXTENDED
#include "streams/soft/floating_point_wait.hpp"
#elif defined(__x86_64__)
#include "streams/x86_64/floating_point_wait.hpp"
#else
#error "no floating-point wait for this processor"
#endif
