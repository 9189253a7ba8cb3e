#pragma once

#include "streams/run_time_errors.hpp"

namespace quorvane::lifecycle {

struct FaultNumber {
    streams::ErrorCode number;
    // Whether the floating-point unit is set up afresh before the report,
    // so that an exception still pending in it cannot fire again.
    bool reinitialise_floating_point;
};

// The run-time error for a fault signal and its si_code. A SIGSEGV that is
// a stack overflow has a number of its own; the caller tells it apart.
FaultNumber fault_number(int signal, int signal_code, bool stack_overflow);

}  // namespace quorvane::lifecycle
