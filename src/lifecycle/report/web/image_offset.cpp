#include "lifecycle/report/image_offset.hpp"

#include <cstdint>

namespace quorvane::lifecycle {

// A code location in WebAssembly is already an offset in the module's
// bytes, the same on every run of the same module.
std::uint32_t image_offset(const void* code_address) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(code_address));
}

}  // namespace quorvane::lifecycle
