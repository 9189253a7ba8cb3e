#pragma once

#include <cstdint>

// Where the software extended arithmetic turns an invalid operation, a
// division by zero or an overflow into the run's stop. The numbers layer
// cannot reach the layers above it, so the stop is handed in from there:
// until one is installed, as before the run's floating-point setting is
// made, the three faults give their default results and are only noted.
//
// The stop comes where the x87 unit's would. An operation's own fault stops
// the run at the operation. A store to double that overflows is the last
// instruction of its statement: its fault waits, as the unit's does, for
// the next operation on an extended value or the next I/O check, so
// whatever the program places in between is placed on every processor.

namespace quorvane::numbers {

enum class ArithmeticFault : std::uint8_t {
    none = 0,
    invalid_operation = 1,
    division_by_zero = 2,
    overflow = 4,
};

// Location is a code address in the routine whose arithmetic faulted,
// frame that routine's frame. A stop must not return.
using ArithmeticFaultStop = void (*)(ArithmeticFault fault, const void* location, const void* frame);

// Null takes the stop away again: faults give their default results.
void install_arithmetic_fault_stop(ArithmeticFaultStop stop);

// The faults noted since the last clear while no stop was installed, as a
// set of the bits above.
unsigned noted_arithmetic_faults();
void clear_noted_arithmetic_faults();

// Called by an operation that faulted, right where the operation stands in
// its caller's code: not inlined, so the location it reports is that place
// and the frame is the caller's. Returns only when no stop is installed.
[[gnu::noinline]] void raise_arithmetic_fault(ArithmeticFault fault);

// A fault that waits for the next operation or check; with no stop
// installed it is only noted.
void defer_arithmetic_fault(ArithmeticFault fault);

inline ArithmeticFault deferred_arithmetic_fault = ArithmeticFault::none;

// Raises the waiting fault from where the call stands, as raise_arithmetic_fault.
[[gnu::noinline]] void raise_deferred_arithmetic_fault();

[[gnu::always_inline]] inline void raise_any_deferred_arithmetic_fault() {
    if (deferred_arithmetic_fault != ArithmeticFault::none) raise_deferred_arithmetic_fault();
}

}  // namespace quorvane::numbers
