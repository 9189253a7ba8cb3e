#pragma once

// raise_pending_floating_point_exception(): makes an exception that earlier
// arithmetic left pending in the floating-point unit fault here, at a place
// of the caller's choosing, and does nothing when none is pending. It is
// inline by force, so that the fault lies in the caller's own frame. The
// extended arithmetic's implementation supplies it in its folder of this
// layer: the x87 unit's (x87/) or the software's (soft/).
#if QUORVANE_SOFT_EXTENDED
#include "streams/soft/floating_point_wait.hpp"
#else
#include "streams/x87/floating_point_wait.hpp"
#endif
