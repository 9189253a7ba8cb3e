#pragma once

namespace quorvane::machine {

// The stack pointer is always on a 16-byte boundary here, so the call needs
// no alignment. The routine's frame record takes the cleared frame pointer
// and the return address the call sets; the unimp keeps the location after
// the call inside the caller.
[[gnu::always_inline]] [[noreturn]] inline void call_as_outermost(void (*routine)()) {
    asm volatile(
        "li s0, 0\n\t"
        "jalr %0\n\t"
        "unimp"
        :
        : "r"(routine)
        : "ra", "memory");
    __builtin_unreachable();
}

}  // namespace quorvane::machine
