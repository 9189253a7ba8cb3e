#include "lifecycle/faults/fault_handler.hpp"
#include "lifecycle/run/command_line.hpp"
#include "lifecycle/run/fault_exit.hpp"
#include "lifecycle/run/main_program.hpp"
#include "outermost_call.hpp"

// The arguments are settled before anything starts, so a run that only
// shows its usage, or refuses an argument, leaves everything as it was.
// The fault handler comes before anything that can fault. The main program
// is entered with a null frame link, so a backtrace ends at the location
// here to which it would return.
int main(int argument_count, char** arguments) {
    quorvane::lifecycle::handle_command_line(argument_count, arguments);
    quorvane::lifecycle::install_fault_handler(quorvane::lifecycle::run_fault_exit);
    quorvane::machine::call_as_outermost(quorvane::lifecycle::main_program);
}
