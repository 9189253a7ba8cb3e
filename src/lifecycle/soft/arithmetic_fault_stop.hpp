#pragma once

#include "numbers/arithmetic_fault.hpp"

namespace quorvane::lifecycle {

// The run-time error stop for a fault of the software extended arithmetic,
// with the numbers the processor's faults have: an invalid operation 207, a
// division by zero 200, an overflow 205. Does not return.
[[noreturn]] void stop_on_arithmetic_fault(numbers::ArithmeticFault fault, const void* location, const void* frame);

}  // namespace quorvane::lifecycle
