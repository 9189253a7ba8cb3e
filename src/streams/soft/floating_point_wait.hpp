#pragma once

#include "numbers/arithmetic_fault.hpp"

namespace quorvane::streams {

// The software extended arithmetic raises its faults itself; only the
// overflow of a store to double waits, as the x87 unit's does, and is
// raised here.
[[gnu::always_inline]] inline void raise_pending_floating_point_exception() {
    numbers::raise_any_deferred_arithmetic_fault();
}

}  // namespace quorvane::streams
