#include <windows.h>

#include <cstdint>

#include "lifecycle/report/image_offset.hpp"

namespace quorvane::lifecycle {

std::uint32_t image_offset(const void* code_address) {
    // The module handle is the address the module's image is loaded at: the
    // program's own, or the system library the address lies in.
    HMODULE module = nullptr;
    constexpr DWORD by_address = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (!GetModuleHandleExA(by_address, static_cast<LPCSTR>(code_address), &module)) module = GetModuleHandleA(nullptr);
    const auto image_start = reinterpret_cast<std::uintptr_t>(module);
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(code_address) - image_start);
}

}  // namespace quorvane::lifecycle
