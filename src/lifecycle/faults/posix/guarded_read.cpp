#include "lifecycle/faults/guarded_read.hpp"

#include <csetjmp>
#include <csignal>

#include "machine/machine_load.hpp"

namespace quorvane::lifecycle {

namespace {

sigjmp_buf read_escape;
volatile std::sig_atomic_t reading = 0;

}  // namespace

bool read_guarded(std::uintptr_t address, void* into, std::size_t count) {
    // The signal mask is saved with the escape point and given back by the
    // jump, so the handler's blocking of the fault signal does not outlive it.
    if (sigsetjmp(read_escape, 1) != 0) return false;
    reading = 1;
    auto* const bytes = static_cast<unsigned char*>(into);
    // Unsigned arithmetic on the address: a link near the top of the address
    // space wraps instead of making a pointer that overflows.
    for (std::size_t index = 0; index < count; ++index) bytes[index] = machine::load_byte(address + index);
    reading = 0;
    return true;
}

bool guarded_read_in_progress() { return reading != 0; }

void abandon_guarded_read() {
    reading = 0;
    siglongjmp(read_escape, 1);
}

}  // namespace quorvane::lifecycle
