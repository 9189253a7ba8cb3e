#pragma once

#include <span>

// Routines that each raise one fault, for the fault handler's tests. Each
// is entered as the outermost frame of a child that starts the way the
// program does, and never returns.

namespace quorvane::testing_support {

struct FaultRoutine {
    const char* what;
    void (*routine)();
    int number;
};

// The faults only this processor's own instructions raise.
std::span<const FaultRoutine> processor_faults();

// The compiler may schedule a routine's first instructions among those
// that set its frame up; a fault there would still be in the caller's
// frame. Using the frame first keeps every fault inside its own routine's
// frame, as in the main program, whose frame is set up long before the
// dialogue's arithmetic.
[[gnu::always_inline]] inline void frame_set_up() { asm volatile("" : : "r"(__builtin_frame_address(0))); }

}  // namespace quorvane::testing_support
