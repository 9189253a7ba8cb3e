#pragma once

#include "streams/run_time_errors.hpp"

namespace quorvane::lifecycle {

// Where a fault goes once the handler has its number: the run's exit
// sequence, which lies above the fault handling and removes the handler
// again as its last step.
struct FaultExit {
    // Records the error and runs the exit sequence; does not return.
    void (*stop)(streams::ErrorCode number, const void* location, const void* frame);
    // True from the first step of the exit sequence on.
    bool (*exit_started)();
    // Ends the process at once with the exit code already set; does not return.
    void (*end_at_once)();
    // Gives the floating-point unit the run's setting afresh.
    void (*set_up_floating_point)();
};

// Installs the handler of the processor's faults for the whole process (the
// signals SIGFPE, SIGSEGV, SIGBUS, SIGILL and SIGTRAP, or the system's
// structured exceptions), in a way that still works when the stack has
// overflowed. The caller's stack is taken as the stack the run lives on:
// call it from the entry point, before anything that can fault.
void install_fault_handler(const FaultExit& exit);

// Gives the faults back to the system's default handling.
void remove_fault_handler();

}  // namespace quorvane::lifecycle
