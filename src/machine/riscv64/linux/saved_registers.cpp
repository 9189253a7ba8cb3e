#include "machine/linux/saved_registers.hpp"

namespace quorvane::machine {

InterruptedPlace interrupted_place(const ucontext_t& context) {
    const auto* const registers = context.uc_mcontext.__gregs;
    return {reinterpret_cast<const void*>(registers[REG_PC]), reinterpret_cast<const void*>(registers[REG_S0]),
            static_cast<std::uintptr_t>(registers[REG_SP])};
}

// A call leaves its return location in the return address register, not
// on the stack: entering as if called is a null return address, and the
// stack pointer on the boundary itself.
void resume_in(ucontext_t& context, void (*routine)(), std::uintptr_t stack_top) {
    auto* const registers = context.uc_mcontext.__gregs;
    registers[REG_SP] = stack_top;
    registers[REG_S0] = 0;
    registers[REG_RA] = 0;
    registers[REG_PC] = reinterpret_cast<std::uintptr_t>(routine);
}

// Every fault RISC-V raises for this program is told apart by its signal
// alone: no instruction of the user's mode faults as a privilege violation
// of its own (a register of the kernel's is an illegal instruction),
// neither integer division nor the floating-point unit ever faults, and a
// breakpoint leaves the location on the breakpoint itself.
void keep_processor_state(const ucontext_t&) {}

RefinedFault refine_fault(int, int, const void* location, GuardedRead) {
    return {FaultFinding::as_signalled, location};
}

}  // namespace quorvane::machine
