#pragma once

#include <cstdint>

namespace quorvane::machine {

// The x87 control word of the whole run: invalid operation, division by zero
// and overflow fault; denormal operand, underflow and inexact result give
// their default results; 64-bit significand; rounding to nearest, ties to
// even; the infinity-control bit set.
inline constexpr std::uint16_t x87_control_word = 0x1332;

// The SSE unit faults on the same three exceptions, so arithmetic on doubles
// that the compiler keeps in SSE registers stops the run the way x87
// arithmetic does. Rounding to nearest, no flush-to-zero, no
// denormals-are-zero, every sticky flag clear.
inline constexpr std::uint32_t sse_control_and_status = 0x1900;

// The x87 unit is put into its initial state (registers empty, status and
// pending exceptions cleared), takes the control word and is waited for
// until it has; then the SSE unit takes its setting.
[[gnu::always_inline]] inline void load_floating_point_setting() {
    const std::uint16_t control_word = x87_control_word;
    std::uint32_t sse_setting = sse_control_and_status;
    // 1. fninit, the form that does not wait: an exception still pending in
    //    the unit (the reason a fault's conversion step comes here) is thrown
    //    away instead of firing.
    // 2. fldcw loads the run's setting; the fwait after it lets the unit take
    //    the new word before any arithmetic follows.
    // 3. ldmxcsr replaces the whole SSE word, which clears its sticky flags
    //    as well as setting the masks.
    asm volatile(
        "fninit\n\t"
        "fldcw %0\n\t"
        "fwait\n\t"
        "ldmxcsr %1"
        :
        : "m"(control_word), "m"(sse_setting)
        : "memory");
}

}  // namespace quorvane::machine
