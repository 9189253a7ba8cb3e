#pragma once

#include <cfenv>
#include <cstdint>

// The C library of this platform has no call that unmasks floating-point
// exceptions; the tests that need faults to fire use this one, which
// unmasks the given exceptions in both the x87 and the SSE unit, as the
// GNU C library's does.
inline int feenableexcept(int exceptions) {
    const unsigned mask = static_cast<unsigned>(exceptions) & FE_ALL_EXCEPT;
    std::uint16_t x87_control = 0;
    std::uint32_t sse_control = 0;
    asm volatile("fnstcw %0" : "=m"(x87_control));
    asm volatile("stmxcsr %0" : "=m"(sse_control));
    x87_control = static_cast<std::uint16_t>(x87_control & ~mask);
    sse_control &= ~(mask << 7);
    asm volatile("fclex\n\tfldcw %0" : : "m"(x87_control));
    asm volatile("ldmxcsr %0" : : "m"(sse_control));
    return 0;
}
