#pragma once

// run_in_child: a piece of the lifecycle in a process of its own, where it
// may change the floating-point setting, install the fault handler and end
// the process without touching the test process.
#ifdef _WIN32
#include "support/windows/child_process.hpp"
#else
#include "support/posix/child_process.hpp"
#endif
