#pragma once

#include "streams/run_time_errors.hpp"

namespace quorvane::lifecycle {

struct FaultNumber {
    streams::ErrorCode number;
    // Whether the floating-point unit is set up afresh before the report,
    // so that an exception still pending in it cannot fire again.
    bool reinitialise_floating_point;
};

}  // namespace quorvane::lifecycle
