#include "lifecycle/fault_handler.hpp"
#include "lifecycle/main_program.hpp"
#include "lifecycle/outermost_call.hpp"

// The fault handler comes before anything that can fault. The main program
// is entered with a null frame link, so a backtrace ends at the location
// here to which it would return.
int main() {
    quorvane::lifecycle::install_fault_handler();
    quorvane::lifecycle::call_as_outermost(quorvane::lifecycle::main_program);
}
