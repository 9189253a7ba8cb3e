#include "lifecycle/faults/fault_handler.hpp"

namespace quorvane::lifecycle {

// WebAssembly has no fault a program can catch and resume from: a trap
// ends the instance, and the page shows the end. The arithmetic's own
// faults (division by zero, overflow, an invalid operation) are stops that
// the software extended type makes itself.
void install_fault_handler(const FaultExit&) {}

void remove_fault_handler() {}

}  // namespace quorvane::lifecycle
