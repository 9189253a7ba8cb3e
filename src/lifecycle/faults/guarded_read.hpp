#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvane::lifecycle {

// Copies bytes from an address that may name anything at all: a frame link
// taken inside library code, the code location of a fault. Gives false,
// instead of stopping the run, when reading faults. The bytes are taken by
// plain machine loads, which neither the compiler nor a checking build
// treats as an access to an object of the program: what lies there is none.
bool read_guarded(std::uintptr_t address, void* into, std::size_t count);

// For the fault handler: an access fault that arrives while this is true
// was raised by a guarded read, and is answered with abandon_guarded_read.
bool guarded_read_in_progress();

// Leaves the faulting read: read_guarded gives false. Called only from the
// fault handler, on the thread whose read faulted.
[[noreturn]] void abandon_guarded_read();

}  // namespace quorvane::lifecycle
