#pragma once

#include "streams/run_time_errors.hpp"

namespace quorvane::lifecycle {

struct FaultNumber {
    streams::ErrorCode number;
    // Whether the floating-point unit is set up afresh before the report,
    // so that an exception still pending in it cannot fire again.
    bool reinitialise_floating_point;
};

// A quotient too large for its register, or any other integer result that
// does not fit; the floating-point unit had no part in it.
inline constexpr FaultNumber integer_overflow_fault{streams::error_arithmetic_overflow, false};

// The run-time error for a fault signal and its si_code. A SIGSEGV that is
// a stack overflow has a number of its own; the caller tells it apart.
FaultNumber fault_number(int signal, int signal_code, bool stack_overflow);

}  // namespace quorvane::lifecycle
