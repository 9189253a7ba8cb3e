#pragma once

namespace quorvane::machine {

// Calls the routine with the frame link cleared, so that the routine's frame
// is the last one a backtrace walks: its record holds a null caller's frame
// and the location just after this call. The routine must not return, and
// the call is forced inline so that the location lies in the calling
// routine itself (the entry point, for the main program).
[[gnu::always_inline]] [[noreturn]] inline void call_as_outermost(void (*routine)()) {
    // The stack is aligned to 16 bytes for the call whatever the caller left
    // on it; nothing of the caller's frame is needed again. The ud2 keeps the
    // location after the call inside the caller.
    asm volatile(
        "andq $-16, %%rsp\n\t"
#ifdef _WIN32
        // The routine may store its register arguments in the 32 bytes
        // above its return location.
        "subq $32, %%rsp\n\t"
#endif
        "xorl %%ebp, %%ebp\n\t"
        "call *%0\n\t"
        "ud2"
        :
        : "r"(routine)
        : "memory");
    __builtin_unreachable();
}

}  // namespace quorvane::machine
