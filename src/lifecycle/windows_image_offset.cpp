#include <windows.h>

#include <cstdint>

#include "lifecycle/image_offset.hpp"

namespace quorvane::lifecycle {

std::uint32_t image_offset(const void* code_address) {
    // The module handle of the program itself is the address its image is
    // loaded at.
    const auto image_start = reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr));
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(code_address) - image_start);
}

}  // namespace quorvane::lifecycle
