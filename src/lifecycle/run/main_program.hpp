#pragma once

namespace quorvane::lifecycle {

// Starts the layers, the system layer first and the console binding last,
// runs the whole dialogue in this one frame and makes the normal exit. Its
// frame is the outermost one a backtrace walks: it is entered with a null
// frame link (see outermost_call.hpp).
[[noreturn]] void main_program();

}  // namespace quorvane::lifecycle
