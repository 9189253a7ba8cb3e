#include "lifecycle/faults/guarded_read.hpp"

#include <cstring>

namespace quorvane::lifecycle {

// Every address inside WebAssembly's linear memory can be read, and one
// outside it traps the whole instance, so the guard is a bounds check
// instead of a fault caught.
bool read_guarded(std::uintptr_t address, void* into, std::size_t count) {
    constexpr std::uintptr_t page_bytes = 65536;
    const std::uintptr_t memory_bytes = __builtin_wasm_memory_size(0) * page_bytes;
    if (address >= memory_bytes || count > memory_bytes - address) return false;
    std::memcpy(into, reinterpret_cast<const void*>(address), count);
    return true;
}

bool guarded_read_in_progress() { return false; }

void abandon_guarded_read() { __builtin_trap(); }

}  // namespace quorvane::lifecycle
