#pragma once

namespace quorvane::lifecycle {

// Gives the processor's floating-point unit the setting of the whole run:
// invalid operation, division by zero and overflow stop the run where the
// unit can be made to fault on them, while underflow and inexact results
// give their default results; rounding to nearest, ties to even. Anything
// left pending in the unit from before is thrown away, not raised.
// Async-signal-safe: a fault's conversion step comes here too.
void set_up_floating_point();

}  // namespace quorvane::lifecycle
