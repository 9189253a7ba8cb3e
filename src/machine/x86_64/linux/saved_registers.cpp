#include "machine/linux/saved_registers.hpp"

#include <asm/prctl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "machine/x86_64/instruction_reading.hpp"
#include "machine/x86_64/privileged_instruction.hpp"
#include "machine/x86_64/quotient_overflow.hpp"

namespace quorvane::machine {

namespace {

constexpr unsigned char breakpoint_instruction = 0xCC;  // int3

// The register numbers of an instruction, in the order of the saved context.
constexpr int register_numbers_in_context[16] = {REG_RAX, REG_RCX, REG_RDX, REG_RBX, REG_RSP, REG_RBP,
                                                 REG_RSI, REG_RDI, REG_R8,  REG_R9,  REG_R10, REG_R11,
                                                 REG_R12, REG_R13, REG_R14, REG_R15};

// The registers at the last fault, for finding a division's divisor.
AddressingState addressing_at_fault{};

// The thread's segment bases are not in the saved context; the conversion
// step runs on the thread that faulted, whose bases are still those.
void add_segment_bases(AddressingState& state) {
    unsigned long base = 0;
    if (::syscall(SYS_arch_prctl, ARCH_GET_FS, &base) == 0) state.fs_base = base;
    base = 0;
    if (::syscall(SYS_arch_prctl, ARCH_GET_GS, &base) == 0) state.gs_base = base;
}

}  // namespace

InterruptedPlace interrupted_place(const ucontext_t& context) {
    const greg_t* const registers = context.uc_mcontext.gregs;
    return {reinterpret_cast<const void*>(registers[REG_RIP]), reinterpret_cast<const void*>(registers[REG_RBP]),
            static_cast<std::uintptr_t>(registers[REG_RSP])};
}

void resume_in(ucontext_t& context, void (*routine)(), std::uintptr_t stack_top) {
    greg_t* const registers = context.uc_mcontext.gregs;
    // Entered as if called: 8 bytes below a 16-byte boundary, with a null
    // return location where the call would have left one.
    std::uintptr_t top = stack_top - sizeof(std::uintptr_t);
    *reinterpret_cast<std::uintptr_t*>(top) = 0;
    registers[REG_RSP] = static_cast<greg_t>(top);
    registers[REG_RBP] = 0;
    registers[REG_RIP] = reinterpret_cast<greg_t>(routine);
}

void keep_processor_state(const ucontext_t& context) {
    const greg_t* const registers = context.uc_mcontext.gregs;
    for (int number = 0; number < 16; ++number) {
        addressing_at_fault.registers[number] =
            static_cast<std::uint64_t>(registers[register_numbers_in_context[number]]);
    }
}

// What the kernel reports as a general protection fault, a trap or an
// integer division fault is told apart by the instruction at the fault. It
// is read here, not in the handler: a read that faults is escaped only
// while the fault signals are not blocked.
RefinedFault refine_fault(int signal, int signal_code, const void* location, GuardedRead read) {
    const auto address = reinterpret_cast<std::uintptr_t>(location);
    if (signal == SIGFPE && signal_code == FPE_INTDIV) {
        // The kernel names a quotient that did not fit a division by zero
        // too.
        add_segment_bases(addressing_at_fault);
        if (quotient_did_not_fit(address, addressing_at_fault, read))
            return {FaultFinding::quotient_too_large, location};
        return {FaultFinding::as_signalled, location};
    }
    if (signal_code != SI_KERNEL) return {FaultFinding::as_signalled, location};
    if (signal == SIGSEGV) {
        unsigned char instruction[longest_instruction];
        const int readable = read_instruction(address, instruction, read);
        if (is_privileged_instruction(instruction, readable)) return {FaultFinding::privileged_instruction, location};
    } else if (signal == SIGTRAP) {
        // The trap leaves the instruction location past the breakpoint; the
        // report names the breakpoint itself, as it names every faulting
        // instruction.
        unsigned char before = 0;
        if (read(address - 1, &before, 1) && before == breakpoint_instruction) {
            return {FaultFinding::as_signalled, reinterpret_cast<const void*>(address - 1)};
        }
    }
    return {FaultFinding::as_signalled, location};
}

}  // namespace quorvane::machine
