#pragma once

#include "lifecycle/faults/fault_handler.hpp"
#include "lifecycle/run/floating_point_setup.hpp"
#include "lifecycle/run/program_exit.hpp"

namespace quorvane::lifecycle {

// A fault ends the run through its own exit sequence, as every stop does.
inline constexpr FaultExit run_fault_exit{run_time_error_stop, exit_sequence_started, end_process_at_once,
                                          set_up_floating_point};

}  // namespace quorvane::lifecycle
