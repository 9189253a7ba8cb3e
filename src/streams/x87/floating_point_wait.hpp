#pragma once

namespace quorvane::streams {

// The x87 unit raises an unmasked exception only at its next floating-point
// instruction; fwait is the cheapest such instruction, and makes an
// exception left by earlier arithmetic fault here, at a place of the
// caller's choosing.
[[gnu::always_inline]] inline void raise_pending_floating_point_exception() { asm volatile("fwait" ::: "memory"); }

}  // namespace quorvane::streams
