#pragma once

namespace quorvane::streams {

// WebAssembly has no floating-point unit that holds an exception back: the
// software extended type stops the run at the operation itself.
[[gnu::always_inline]] inline void raise_pending_floating_point_exception() {}

}  // namespace quorvane::streams
