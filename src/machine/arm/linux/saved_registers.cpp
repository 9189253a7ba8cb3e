#include "machine/linux/saved_registers.hpp"

#include <csignal>

namespace quorvane::machine {

namespace {

// The Thumb state bit and the two fields of the state of an if-then block
// in the saved program status: a fault inside Thumb code of the C library
// leaves them set, and they would reinterpret the routine's first
// instructions.
constexpr unsigned long thumb_state = 1ul << 5;
constexpr unsigned long if_then_state = (0x3Ful << 10) | (0x3ul << 25);

}  // namespace

InterruptedPlace interrupted_place(const ucontext_t& context) {
    const mcontext_t& registers = context.uc_mcontext;
    return {reinterpret_cast<const void*>(registers.arm_pc), reinterpret_cast<const void*>(registers.arm_fp),
            static_cast<std::uintptr_t>(registers.arm_sp)};
}

// A call leaves its return location in the link register, not on the
// stack: entering as if called is a null link register, and the stack
// pointer on the boundary itself. The routine's own instruction set is in
// the lowest bit of its address.
void resume_in(ucontext_t& context, void (*routine)(), std::uintptr_t stack_top) {
    mcontext_t& registers = context.uc_mcontext;
    const auto entry = reinterpret_cast<std::uintptr_t>(routine);
    registers.arm_sp = stack_top;
    registers.arm_fp = 0;
    registers.arm_lr = 0;
    registers.arm_pc = entry & ~std::uintptr_t{1};
    registers.arm_cpsr &= ~(thumb_state | if_then_state);
    if ((entry & 1) != 0) registers.arm_cpsr |= thumb_state;
}

// Nearly every fault 32-bit ARM raises for this program is told apart by
// its signal alone: no instruction of the user's mode faults as a
// privilege violation of its own (a system register of the kernel's is an
// undefined instruction), the floating-point unit has no traps enabled,
// and a breakpoint leaves the location on the breakpoint itself.
void keep_processor_state(const ucontext_t&) {}

// ARMv7-A has no divide instruction of its own: the compiler calls the
// runtime's division routine, which on a zero divisor sends the thread
// SIGFPE itself, as a signal from the thread rather than from the
// processor. The location is then inside the C library, the frame still
// the dividing routine's, as the library's Thumb code leaves the ARM frame
// pointer alone.
RefinedFault refine_fault(int signal, int signal_code, const void* location, GuardedRead) {
    if (signal == SIGFPE && signal_code == SI_TKILL) return {FaultFinding::division_by_zero, location};
    return {FaultFinding::as_signalled, location};
}

}  // namespace quorvane::machine
