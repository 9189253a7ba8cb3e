#pragma once

#include <cstdint>

#include "lifecycle/floating_point_setup.hpp"

namespace quorvane::lifecycle {

// The run's setting in the x86-64 processor's two floating-point units.
// 1. fninit, the form that does not wait: an exception still pending in
//    the unit (the reason a fault's conversion step comes here) is thrown
//    away instead of firing.
// 2. fldcw loads the run's setting; the fwait after it lets the unit take
//    the new word before any arithmetic follows.
// 3. ldmxcsr replaces the whole SSE word, which clears its sticky flags
//    as well as setting the masks.
[[gnu::always_inline]] inline void load_x87_and_sse_setting() {
    const std::uint16_t control_word = x87_control_word;
    std::uint32_t sse_setting = sse_control_and_status;
    asm volatile(
        "fninit\n\t"
        "fldcw %0\n\t"
        "fwait\n\t"
        "ldmxcsr %1"
        :
        : "m"(control_word), "m"(sse_setting)
        : "memory");
}

}  // namespace quorvane::lifecycle
