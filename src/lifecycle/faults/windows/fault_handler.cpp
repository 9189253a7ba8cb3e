#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "lifecycle/faults/exception_code_numbers.hpp"
#include "lifecycle/faults/fault_handler.hpp"
#include "lifecycle/faults/guarded_read.hpp"
#include "machine/x86_64/quotient_overflow.hpp"
#include "streams/pending_error.hpp"

namespace quorvane::lifecycle {

namespace {

// Room for the exit sequence that runs after a fault, whatever is left of
// the stack that faulted.
constexpr std::size_t conversion_stack_size = 64 * 1024;
// Every routine may store its four register arguments just above its
// return location.
constexpr std::uintptr_t argument_home_area = 32;

constexpr DWORD integer_division_by_zero = 0xC0000094;
constexpr DWORD integer_overflow = 0xC0000095;

alignas(16) unsigned char conversion_stack[conversion_stack_size];

struct RecordedFault {
    FaultNumber fault;
    const void* location;
    const void* frame;
};

RecordedFault recorded_fault{};
void* first_handler = nullptr;
FaultExit run_exit{};

// Runs as ordinary code on the thread that faulted, once the system has
// finished dispatching the exception. A code left pending by an operation
// that faulted before its check would silence the report.
[[noreturn]] void convert_fault() {
    if (recorded_fault.fault.reinitialise_floating_point) run_exit.set_up_floating_point();
    streams::clear_pending_error();
    run_exit.stop(recorded_fault.fault.number, recorded_fault.location, recorded_fault.frame);
    __builtin_unreachable();
}

// Points the faulting context at the conversion step, on a stack of its
// own: the stack that faulted may be the one that overflowed.
void resume_in_conversion_step(CONTEXT& context) {
    auto top = reinterpret_cast<std::uintptr_t>(conversion_stack + conversion_stack_size);
    top -= 2 * argument_home_area;
    // Entered as if called: 8 bytes below a 16-byte boundary, with a null
    // return location where the call would have left one.
    top -= sizeof(std::uintptr_t);
    *reinterpret_cast<std::uintptr_t*>(top) = 0;
    context.Rsp = top;
    context.Rbp = 0;
    context.Rip = reinterpret_cast<DWORD64>(&convert_fault);
}

// The thread environment block that gs points at keeps its own address at
// 0x30 (what NtCurrentTeb reads, spelled out: GCC 12 takes that intrinsic's
// read of gs:0x30 for a read past an array).
std::uint64_t thread_block_address() {
    std::uint64_t address;
    asm("movq %%gs:0x30, %0" : "=r"(address));
    return address;
}

machine::AddressingState addressing_at_fault(const CONTEXT& context) {
    machine::AddressingState state;
    state.registers = {context.Rax, context.Rcx, context.Rdx, context.Rbx, context.Rsp, context.Rbp,
                       context.Rsi, context.Rdi, context.R8,  context.R9,  context.R10, context.R11,
                       context.R12, context.R13, context.R14, context.R15};
    // In 64-bit code gs holds the thread's environment block; fs is unused.
    state.gs_base = thread_block_address();
    return state;
}

// Windows tells a quotient that did not fit from a zero divisor itself, but
// Wine on Linux gets the same signal for both and names them both a division
// by zero: the divisor tells them apart there too. Guarded reads never fault
// here, so this is done at once.
DWORD division_exception_code(DWORD exception_code, const CONTEXT& context) {
    if (exception_code != integer_division_by_zero) return exception_code;
    return machine::quotient_did_not_fit(context.Rip, addressing_at_fault(context), read_guarded) ? integer_overflow
                                                                                                  : exception_code;
}

LONG redirect_to_stop(EXCEPTION_POINTERS* exception) {
    if (run_exit.exit_started()) run_exit.end_at_once();
    EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    CONTEXT& context = *exception->ContextRecord;
    recorded_fault = {exception_fault_number(division_exception_code(record.ExceptionCode, context)),
                      reinterpret_cast<const void*>(context.Rip), reinterpret_cast<const void*>(context.Rbp)};
    record.ExceptionCode = 0;
    resume_in_conversion_step(context);
    return EXCEPTION_CONTINUE_EXECUTION;
}

LONG WINAPI on_unhandled_exception(EXCEPTION_POINTERS* exception) { return redirect_to_stop(exception); }

// A fault reaches the unhandled-exception filter only after the system has
// searched the frames for a handler, unwinding them one by one: that search
// needs stack, which a stack overflow has not left, and it cannot get past
// the entry point, whose frame pointer the call of the main program clears.
// So the faults, the exceptions of warning and error severity, are taken
// before any search; the informational ones (debug output, thread names,
// language exceptions) are left to the handlers that expect them, and reach
// the filter only if none does.
LONG CALLBACK on_fault(EXCEPTION_POINTERS* exception) {
    constexpr DWORD warning_or_error_severity = 0x80000000;
    if ((exception->ExceptionRecord->ExceptionCode & warning_or_error_severity) == 0) return EXCEPTION_CONTINUE_SEARCH;
    return redirect_to_stop(exception);
}

}  // namespace

void install_fault_handler(const FaultExit& exit) {
    run_exit = exit;
    SetUnhandledExceptionFilter(on_unhandled_exception);
    first_handler = AddVectoredExceptionHandler(1, on_fault);
}

void remove_fault_handler() {
    SetUnhandledExceptionFilter(nullptr);
    if (first_handler != nullptr) RemoveVectoredExceptionHandler(first_handler);
    first_handler = nullptr;
}

}  // namespace quorvane::lifecycle
