#pragma once

namespace quorvane::machine {

// The stack pointer is always on a 16-byte boundary here, so the call needs
// no alignment. The routine's frame record takes the cleared frame pointer
// and the link register the call sets; the udf keeps the location after the
// call inside the caller.
[[gnu::always_inline]] [[noreturn]] inline void call_as_outermost(void (*routine)()) {
    asm volatile(
        "mov x29, xzr\n\t"
        "blr %0\n\t"
        "udf #0"
        :
        : "r"(routine)
        : "x30", "memory");
    __builtin_unreachable();
}

}  // namespace quorvane::machine
