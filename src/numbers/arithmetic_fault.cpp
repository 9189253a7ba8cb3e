/*
 * Sends each arithmetic fault to the installed stop, with the raising call's return location and
 * frame, or ORs it into the noted bits when no stop is installed. A deferred fault keeps only the
 * first until raise_deferred_arithmetic_fault hands it on.
 */
#include "numbers/arithmetic_fault.hpp"

#include "numbers/frame_link.hpp"

namespace quorvane::numbers {

namespace {

ArithmeticFaultStop installed_stop = nullptr;
unsigned noted_faults = 0;

// The frame link in the record of the routine this is inlined into.
[[gnu::always_inline]] inline const void* frame_of_caller() { return frame_link_of(__builtin_frame_address(0)); }

}  // namespace

void install_arithmetic_fault_stop(ArithmeticFaultStop stop) {
    installed_stop = stop;
    // Any fault still waiting is dropped, so none is raised under the new setting.
    deferred_arithmetic_fault = ArithmeticFault::none;
}

unsigned noted_arithmetic_faults() { return noted_faults; }
void clear_noted_arithmetic_faults() { noted_faults = 0; }

void raise_arithmetic_fault(ArithmeticFault fault) {
    if (installed_stop == nullptr) {
        noted_faults |= static_cast<unsigned>(fault);
        return;
    }
    // Inlined here, frame_of_caller reads this routine's frame link: the caller's frame, matching
    // the return address.
    installed_stop(fault, __builtin_return_address(0), frame_of_caller());
}

void defer_arithmetic_fault(ArithmeticFault fault) {
    if (installed_stop == nullptr) {
        noted_faults |= static_cast<unsigned>(fault);
        return;
    }
    // The first fault is the one the unit would report.
    if (deferred_arithmetic_fault == ArithmeticFault::none) deferred_arithmetic_fault = fault;
}

void raise_deferred_arithmetic_fault() {
    const ArithmeticFault fault = deferred_arithmetic_fault;
    deferred_arithmetic_fault = ArithmeticFault::none;
    if (installed_stop != nullptr && fault != ArithmeticFault::none) {
        installed_stop(fault, __builtin_return_address(0), frame_of_caller());
    }
}

}  // namespace quorvane::numbers
