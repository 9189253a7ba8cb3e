#include "lifecycle/fault_handler.hpp"
#include "lifecycle/main_program.hpp"
#include "lifecycle/outermost_call.hpp"

// Standard input and output are already the process's own descriptors; the
// entry point has only the fault handler to install before the main program.
int main() {
    quorvane::lifecycle::install_fault_handler();
    quorvane::lifecycle::call_as_outermost(quorvane::lifecycle::main_program);
}
