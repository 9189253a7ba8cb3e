#include "lifecycle/image_offset.hpp"

#include <cstdint>

// The linker places this symbol on the image's ELF header, the first byte
// the loader maps, so its run-time address is the image's load address.
extern "C" const char __ehdr_start[];

namespace quorvane::lifecycle {

std::uint32_t image_offset(const void* code_address) {
    const auto address = reinterpret_cast<std::uintptr_t>(code_address);
    const auto image_start = reinterpret_cast<std::uintptr_t>(__ehdr_start);
    return static_cast<std::uint32_t>(address - image_start);
}

}  // namespace quorvane::lifecycle
