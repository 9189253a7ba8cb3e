#pragma once

#include <ucontext.h>

#include <cstdint>

#include "lifecycle/faults/fault_number.hpp"

namespace quorvane::lifecycle {

// A fault as the signal handler found it, kept for the conversion step.
struct SignalFault {
    FaultNumber fault;
    const void* location;  // the faulting instruction
    const void* frame;     // the frame pointer at the fault
    int signal;
    int signal_code;
};

// Where the thread stood when the signal interrupted it, read from the
// registers the kernel saved.
struct InterruptedPlace {
    const void* location;
    const void* frame;
    std::uintptr_t stack_pointer;
};

InterruptedPlace interrupted_place(const ucontext_t& context);

// Rewrites the saved registers so that the thread, once the handler
// returns, enters the routine as if it had been called with a null frame
// link and a null return location, on the stack that ends at stack_top (a
// 16-byte boundary).
void resume_in(ucontext_t& context, void (*routine)(), std::uintptr_t stack_top);

// What only the processor's own instructions tell about a fault. The
// handler keeps what it will need from the saved registers; the conversion
// step, where reading the faulting code is safe, may then give the fault
// another number or location than the signal alone gives.
void keep_processor_state(const ucontext_t& context);
void refine_fault(SignalFault& fault);

}  // namespace quorvane::lifecycle
