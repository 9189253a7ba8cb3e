#pragma once

#include <cstdint>

#include "lifecycle/faults/fault_number.hpp"

namespace quorvane::lifecycle {

// The run-time error for an exception code of the system's structured
// exceptions (the code of an exception record).
FaultNumber exception_fault_number(std::uint32_t exception_code);

}  // namespace quorvane::lifecycle
