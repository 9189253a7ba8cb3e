#pragma once

namespace quorvane::lifecycle {

// The first of the layers' start steps: the floating-point setting, the
// standard input and output streams on descriptors 0 and 1, the report
// stream on descriptor 1, the run-time error stop behind the I/O check, and
// last the pending error code cleared, so that the console binding and the
// dialogue begin with none.
void start_system_layer();

}  // namespace quorvane::lifecycle
