#include "lifecycle/faults/fault_handler.hpp"

#include <asm/prctl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "lifecycle/faults/guarded_read.hpp"
#include "lifecycle/faults/linux/fault_numbers.hpp"
#include "lifecycle/faults/stack_switch_notice.hpp"
#include "lifecycle/run/floating_point_setup.hpp"
#include "lifecycle/run/program_exit.hpp"
#include "lifecycle/x86_64/instruction_reading.hpp"
#include "lifecycle/x86_64/privileged_instruction.hpp"
#include "lifecycle/x86_64/quotient_overflow.hpp"
#include "streams/pending_error.hpp"

namespace quorvane::lifecycle {

namespace {

// SIGTRAP too: a breakpoint left in the code is reported like any other
// fault instead of ending the process unreported (a debugger sees it first).
constexpr int fault_signals[] = {SIGFPE, SIGSEGV, SIGBUS, SIGILL, SIGTRAP};

constexpr unsigned char breakpoint_instruction = 0xCC;  // int3

// Room for the kernel's signal frame with the largest register state, and
// for the exit sequence that runs after a fault.
constexpr std::size_t signal_stack_size = 64 * 1024;
constexpr std::size_t conversion_stack_size = 64 * 1024;

// How far below the stack pointer a fault of a growing stack may lie, with
// a wide margin: a push or call writes just below it, a leaf routine uses
// the 128 bytes under it, and a large frame is probed page by page from it.
constexpr std::uintptr_t stack_growth_reach = 64 * 1024;

alignas(16) unsigned char signal_stack[signal_stack_size];
alignas(16) unsigned char conversion_stack[conversion_stack_size];

// The highest address of the run's stack that install_fault_handler saw.
std::uintptr_t stack_top = 0;

// What the handler found, for the conversion step.
struct RecordedFault {
    FaultNumber fault;
    const void* location;
    const void* frame;
    int signal;
    int signal_code;
    AddressingState addressing;
};

RecordedFault recorded_fault{};

// A stack that has grown past its limit faults just below the stack
// pointer, and below anything the run's stack has held; every address
// between the stack pointer and the top is stack in use and cannot fault.
bool is_stack_overflow(std::uintptr_t fault_address, std::uintptr_t stack_pointer) {
    return fault_address < stack_top && fault_address + stack_growth_reach >= stack_pointer;
}

// Runs as ordinary code on the thread that faulted, once the kernel has
// finished delivering the signal and the signal mask is the one the run had.
// A code left pending by an operation that faulted before its check would
// silence the report, whose writes do nothing while a code is pending; the
// fault is what the report is about.
// The register numbers of an instruction, in the order of the saved context.
constexpr int register_numbers_in_context[16] = {REG_RAX, REG_RCX, REG_RDX, REG_RBX, REG_RSP, REG_RBP,
                                                 REG_RSI, REG_RDI, REG_R8,  REG_R9,  REG_R10, REG_R11,
                                                 REG_R12, REG_R13, REG_R14, REG_R15};

AddressingState addressing_at_fault(const greg_t* registers) {
    AddressingState state;
    for (int number = 0; number < 16; ++number) {
        state.registers[number] = static_cast<std::uint64_t>(registers[register_numbers_in_context[number]]);
    }
    return state;
}

// The thread's segment bases are not in the saved context; the conversion
// step runs on the thread that faulted, whose bases are still those.
void add_segment_bases(AddressingState& state) {
    unsigned long base = 0;
    if (::syscall(SYS_arch_prctl, ARCH_GET_FS, &base) == 0) state.fs_base = base;
    base = 0;
    if (::syscall(SYS_arch_prctl, ARCH_GET_GS, &base) == 0) state.gs_base = base;
}

// What the kernel reports as a general protection fault, a trap or an
// integer division fault is told apart by the instruction at the fault. It
// is read here, not in the handler: a read that faults is escaped only
// while the fault signals are not blocked.
void refine_fault(RecordedFault& fault) {
    const auto location = reinterpret_cast<std::uintptr_t>(fault.location);
    if (fault.signal == SIGFPE && fault.signal_code == FPE_INTDIV) {
        // The kernel names a quotient that did not fit a division by zero
        // too. The unit was not touched, so it is not set up afresh either.
        add_segment_bases(fault.addressing);
        if (quotient_did_not_fit(location, fault.addressing)) fault.fault = integer_overflow_fault;
        return;
    }
    if (fault.signal_code != SI_KERNEL) return;
    if (fault.signal == SIGSEGV) {
        unsigned char instruction[longest_instruction];
        const int readable = read_instruction(location, instruction);
        if (is_privileged_instruction(instruction, readable)) fault.fault = {streams::error_privileged_instruction, false};
    } else if (fault.signal == SIGTRAP) {
        // The trap leaves the instruction location past the breakpoint; the
        // report names the breakpoint itself, as it names every faulting
        // instruction.
        unsigned char before = 0;
        if (read_guarded(location - 1, &before, 1) && before == breakpoint_instruction) {
            fault.location = reinterpret_cast<const void*>(location - 1);
        }
    }
}

[[noreturn]] void convert_fault() {
    announce_stack_switch(conversion_stack, conversion_stack_size);
    refine_fault(recorded_fault);
    if (recorded_fault.fault.reinitialise_floating_point) set_up_floating_point();
    streams::clear_pending_error();
    run_time_error_stop(recorded_fault.fault.number, recorded_fault.location, recorded_fault.frame);
}

// Points the interrupted context at the conversion step, on a stack of its
// own: the faulting stack may be the one that overflowed.
void resume_in_conversion_step(greg_t* registers) {
    auto top = reinterpret_cast<std::uintptr_t>(conversion_stack + conversion_stack_size);
    // Entered as if called: 8 bytes below a 16-byte boundary, with a null
    // return location where the call would have left one.
    top -= sizeof(std::uintptr_t);
    *reinterpret_cast<std::uintptr_t*>(top) = 0;
    registers[REG_RSP] = static_cast<greg_t>(top);
    registers[REG_RBP] = 0;
    registers[REG_RIP] = reinterpret_cast<greg_t>(&convert_fault);
}

void on_fault(int signal, siginfo_t* info, void* context) {
    const bool access_fault = signal == SIGSEGV || signal == SIGBUS;
    if (access_fault && guarded_read_in_progress()) abandon_guarded_read();
    if (exit_sequence_started()) end_process_at_once();

    greg_t* const registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    const bool stack_overflow =
        signal == SIGSEGV && is_stack_overflow(reinterpret_cast<std::uintptr_t>(info->si_addr),
                                               static_cast<std::uintptr_t>(registers[REG_RSP]));
    recorded_fault = {fault_number(signal, info->si_code, stack_overflow),
                      reinterpret_cast<const void*>(registers[REG_RIP]),
                      reinterpret_cast<const void*>(registers[REG_RBP]), signal, info->si_code,
                      addressing_at_fault(registers)};
    resume_in_conversion_step(registers);
}

}  // namespace

void install_fault_handler() {
    stack_top = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));

    stack_t alternate{};
    alternate.ss_sp = signal_stack;
    alternate.ss_size = signal_stack_size;
    sigaltstack(&alternate, nullptr);

    struct sigaction action {};
    action.sa_sigaction = on_fault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : fault_signals) sigaction(signal, &action, nullptr);
}

void remove_fault_handler() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : fault_signals) sigaction(signal, &action, nullptr);
}

}  // namespace quorvane::lifecycle
