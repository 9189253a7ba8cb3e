#pragma once

namespace quorvane::lifecycle {

// Installs the handler of the processor's faults for the whole process (the
// signals SIGFPE, SIGSEGV, SIGBUS, SIGILL and SIGTRAP, or the system's
// structured exceptions), in a way that still works when the stack has
// overflowed. The caller's stack is taken as the stack the run lives on:
// call it from the entry point, before anything that can fault.
void install_fault_handler();

// Gives the faults back to the system's default handling.
void remove_fault_handler();

}  // namespace quorvane::lifecycle
