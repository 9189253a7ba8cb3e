#include "machine/linux/saved_registers.hpp"

namespace quorvane::machine {

namespace {

// The frame pointer and the link register among the general registers.
constexpr int frame_pointer = 29;
constexpr int link_register = 30;

}  // namespace

InterruptedPlace interrupted_place(const ucontext_t& context) {
    const mcontext_t& registers = context.uc_mcontext;
    return {reinterpret_cast<const void*>(registers.pc), reinterpret_cast<const void*>(registers.regs[frame_pointer]),
            static_cast<std::uintptr_t>(registers.sp)};
}

// A call leaves its return location in the link register, not on the
// stack: entering as if called is a null link register, and the stack
// pointer on the boundary itself.
void resume_in(ucontext_t& context, void (*routine)(), std::uintptr_t stack_top) {
    mcontext_t& registers = context.uc_mcontext;
    registers.sp = stack_top;
    registers.regs[frame_pointer] = 0;
    registers.regs[link_register] = 0;
    registers.pc = reinterpret_cast<std::uintptr_t>(routine);
}

// Every fault ARM64 raises for this program is told apart by its signal
// alone: no instruction of the user's mode faults as a privilege
// violation of its own, integer division never faults, and a breakpoint
// leaves the location on the breakpoint itself.
void keep_processor_state(const ucontext_t&) {}

RefinedFault refine_fault(int, int, const void* location, GuardedRead) {
    return {FaultFinding::as_signalled, location};
}

}  // namespace quorvane::machine
