#pragma once

namespace quorvane::lifecycle {

// Installs the handler of the processor's faults (SIGFPE, SIGSEGV, SIGBUS,
// SIGILL, SIGTRAP) for the whole process, on a signal stack of its own so that a
// stack overflow is reported too. The caller's stack is taken as the stack
// the run lives on: call it from the entry point, before anything that can
// fault.
void install_fault_handler();

// Gives the five signals back their default action.
void remove_fault_handler();

}  // namespace quorvane::lifecycle
