#pragma once

#include <ucontext.h>

#include <cstdint>

#include "machine/guarded_reading.hpp"

namespace quorvane::machine {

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

// What only the processor's own instructions tell about a fault, beyond
// its signal and si_code.
enum class FaultFinding {
    as_signalled,            // the signal tells all
    quotient_too_large,      // a division fault whose divisor was not zero
    privileged_instruction,  // an instruction only the kernel may run
    division_by_zero,        // the runtime's division routine found a zero divisor
};

struct RefinedFault {
    FaultFinding finding;
    const void* location;  // the faulting instruction, which may lie before the signal's location
};

// The handler keeps what it will need from the saved registers; the
// conversion step, where reading the faulting code is safe, then looks at
// the code through the guarded read it is given.
void keep_processor_state(const ucontext_t& context);
RefinedFault refine_fault(int signal, int signal_code, const void* location, GuardedRead read);

}  // namespace quorvane::machine
