#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvane::machine {

// Copies bytes from an address that may name anything at all, giving false
// instead of faulting where nothing readable lies. The fault handling above
// this layer supplies it; the processor's decoding of a faulting
// instruction reads the code only through it.
using GuardedRead = bool (*)(std::uintptr_t address, void* into, std::size_t count);

}  // namespace quorvane::machine
