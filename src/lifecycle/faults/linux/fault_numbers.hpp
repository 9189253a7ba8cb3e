#pragma once

#include "lifecycle/faults/fault_number.hpp"

namespace quorvane::lifecycle {

// A quotient too large for its register, or any other integer result that
// does not fit; the floating-point unit had no part in it.
inline constexpr FaultNumber integer_overflow_fault{streams::error_arithmetic_overflow, false};

// The run-time error for a fault signal and its si_code. A SIGSEGV that is
// a stack overflow has a number of its own; the caller tells it apart.
FaultNumber fault_number(int signal, int signal_code, bool stack_overflow);

}  // namespace quorvane::lifecycle
