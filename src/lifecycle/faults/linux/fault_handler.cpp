#include "lifecycle/faults/fault_handler.hpp"

#include <signal.h>
#include <ucontext.h>

#include <cstddef>
#include <cstdint>

#include "lifecycle/faults/guarded_read.hpp"
#include "lifecycle/faults/linux/fault_numbers.hpp"
#include "lifecycle/faults/stack_switch_notice.hpp"
#include "machine/linux/saved_registers.hpp"
#include "streams/pending_error.hpp"

namespace quorvane::lifecycle {

namespace {

// SIGTRAP too: a breakpoint left in the code is reported like any other
// fault instead of ending the process unreported (a debugger sees it first).
constexpr int fault_signals[] = {SIGFPE, SIGSEGV, SIGBUS, SIGILL, SIGTRAP};

// Room for the kernel's signal frame with the largest register state, and
// for the exit sequence that runs after a fault.
constexpr std::size_t signal_stack_size = 64 * 1024;
constexpr std::size_t conversion_stack_size = 64 * 1024;

// How far below the stack pointer a fault of a growing stack may lie, with
// a wide margin: a push, a call or the store that opens a frame writes just
// below it, a leaf routine on x86-64 uses the 128 bytes under it, and a
// large frame is probed page by page from it.
constexpr std::uintptr_t stack_growth_reach = 64 * 1024;

alignas(16) unsigned char signal_stack[signal_stack_size];
alignas(16) unsigned char conversion_stack[conversion_stack_size];

// The highest address of the run's stack that install_fault_handler saw.
std::uintptr_t stack_top = 0;

FaultExit run_exit{};

// A fault as the signal handler found it, kept for the conversion step.
struct SignalFault {
    FaultNumber fault;
    const void* location;  // the faulting instruction
    const void* frame;     // the frame pointer at the fault
    int signal;
    int signal_code;
};

// What the handler found, for the conversion step.
SignalFault recorded_fault{};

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
// What the processor's own instructions tell about the fault is read here,
// not in the handler: a read that faults is escaped only while the fault
// signals are not blocked.
void refine(SignalFault& fault) {
    const machine::RefinedFault refined =
        machine::refine_fault(fault.signal, fault.signal_code, fault.location, read_guarded);
    fault.location = refined.location;
    switch (refined.finding) {
        // The unit had no part in an integer fault, so it is not set up
        // afresh either.
        case machine::FaultFinding::quotient_too_large: fault.fault = integer_overflow_fault; break;
        case machine::FaultFinding::privileged_instruction:
            fault.fault = {streams::error_privileged_instruction, false};
            break;
        case machine::FaultFinding::division_by_zero: fault.fault = {streams::error_division_by_zero, true}; break;
        case machine::FaultFinding::as_signalled: break;
    }
}

[[noreturn]] void convert_fault() {
    announce_stack_switch(conversion_stack, conversion_stack_size);
    refine(recorded_fault);
    if (recorded_fault.fault.reinitialise_floating_point) run_exit.set_up_floating_point();
    streams::clear_pending_error();
    run_exit.stop(recorded_fault.fault.number, recorded_fault.location, recorded_fault.frame);
    __builtin_unreachable();
}

void on_fault(int signal, siginfo_t* info, void* context) {
    const bool access_fault = signal == SIGSEGV || signal == SIGBUS;
    if (access_fault && guarded_read_in_progress()) abandon_guarded_read();
    if (run_exit.exit_started()) run_exit.end_at_once();

    auto& interrupted = *static_cast<ucontext_t*>(context);
    const machine::InterruptedPlace place = machine::interrupted_place(interrupted);
    const bool stack_overflow =
        signal == SIGSEGV && is_stack_overflow(reinterpret_cast<std::uintptr_t>(info->si_addr), place.stack_pointer);
    recorded_fault = {fault_number(signal, info->si_code, stack_overflow), place.location, place.frame, signal,
                      info->si_code};
    machine::keep_processor_state(interrupted);
    // The conversion step runs on a stack of its own: the faulting stack
    // may be the one that overflowed.
    machine::resume_in(interrupted, convert_fault,
                       reinterpret_cast<std::uintptr_t>(conversion_stack + conversion_stack_size));
}

}  // namespace

void install_fault_handler(const FaultExit& exit) {
    run_exit = exit;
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
