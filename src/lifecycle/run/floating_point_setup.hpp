#pragma once

#include <cstdint>

namespace quorvane::lifecycle {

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

// Puts the x87 unit into its initial state (registers empty, status and
// pending exceptions cleared), loads the control word and waits until the
// unit has taken it; then loads the SSE setting. Async-signal-safe.
void set_up_floating_point();

}  // namespace quorvane::lifecycle
