#pragma once

#include <cstdint>
#include <string>

#include "lifecycle/faults/fault_handler.hpp"
#include "lifecycle/report/image_offset.hpp"
#include "lifecycle/run/fault_exit.hpp"
#include "lifecycle/run/system_layer.hpp"
#include "outermost_call.hpp"
#include "support/child_process.hpp"

// A routine run in a child that starts the way the program does: the fault
// handler, the system layer, then the routine entered as the outermost
// frame, so that a report of a stop inside it walks exactly one frame.

namespace quorvane::testing_support {

namespace routine_start {
inline void (*routine_to_enter)() = nullptr;
}  // namespace routine_start

inline ChildRun run_as_program(void (*routine)()) {
    routine_start::routine_to_enter = routine;
    return run_in_child([] {
        lifecycle::install_fault_handler(lifecycle::run_fault_exit);
        lifecycle::start_system_layer();
        machine::call_as_outermost(routine_start::routine_to_enter);
    });
}

// Whether a report's location (eight hexadecimal digits) lies within the
// first bytes of the routine.
inline bool lies_in(const std::string& location, void (*routine)(), std::uint32_t longest_routine) {
    const std::uint32_t offset = static_cast<std::uint32_t>(std::stoul(location, nullptr, 16));
    const std::uint32_t start = lifecycle::image_offset(reinterpret_cast<const void*>(routine));
    return offset >= start && offset < start + longest_routine;
}

}  // namespace quorvane::testing_support
