#pragma once

#include "lifecycle/fault_number.hpp"

namespace quorvane::lifecycle {

// The run-time error for a fault signal and its si_code. A SIGSEGV that is
// a stack overflow has a number of its own; the caller tells it apart.
FaultNumber fault_number(int signal, int signal_code, bool stack_overflow);

}  // namespace quorvane::lifecycle
