#include "numbers/arithmetic_fault.hpp"

namespace quorvane::numbers {

namespace {

ArithmeticFaultStop installed_stop = nullptr;
unsigned noted_faults = 0;

}  // namespace

void install_arithmetic_fault_stop(ArithmeticFaultStop stop) { installed_stop = stop; }

unsigned noted_arithmetic_faults() { return noted_faults; }
void clear_noted_arithmetic_faults() { noted_faults = 0; }

void raise_arithmetic_fault(ArithmeticFault fault) {
    if (installed_stop == nullptr) {
        noted_faults |= static_cast<unsigned>(fault);
        return;
    }
    // The word at this routine's frame is the saved frame link: the
    // caller's frame (frame pointers are kept in every routine).
    const void* const caller_frame = *static_cast<void* const*>(__builtin_frame_address(0));
    installed_stop(fault, __builtin_return_address(0), caller_frame);
}

}  // namespace quorvane::numbers
