#pragma once

namespace quorvane::machine {

// The stack pointer is on an 8-byte boundary at every call, as the calling
// convention asks, so the call needs no alignment. The routine's frame
// record takes the cleared frame pointer and the link register the call
// sets; the undefined instruction after the call (udf #0, written as its
// encoding, which assemblers for ARMv6 take too) keeps the location after
// the call inside the caller.
[[gnu::always_inline]] [[noreturn]] inline void call_as_outermost(void (*routine)()) {
    asm volatile(
        "mov fp, #0\n\t"
        "blx %0\n\t"
        ".inst 0xe7f000f0"
        :
        : "r"(routine)
        : "lr", "memory");
    __builtin_unreachable();
}

}  // namespace quorvane::machine
