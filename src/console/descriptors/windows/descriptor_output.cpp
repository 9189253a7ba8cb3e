/*
 * Writes whole byte ranges to the process's standard handles with WriteFile, and tells whether
 * such a handle is a character device.
 */
#include "console/descriptors/descriptor_output.hpp"

#include <windows.h>

#include "console/descriptors/windows/standard_handle.hpp"

namespace quorvane::console {

bool write_whole(int descriptor, const void* bytes, std::size_t count) {
    const HANDLE handle = windows::standard_handle(descriptor);
    const char* next = static_cast<const char*>(bytes);
    while (count > 0) {
        // WriteFile takes a DWORD count, so larger ranges go out in pieces of at most 2^30 bytes:
        // 3 GiB goes as three of them.
        const DWORD chunk = count > 0x40000000 ? 0x40000000 : static_cast<DWORD>(count);
        DWORD written = 0;
        // A failed call, or one that wrote nothing, gives false and ends the loop.
        if (!WriteFile(handle, next, chunk, &written, nullptr) || written == 0) return false;
        next += written;
        count -= written;
    }
    return true;
}

bool is_character_device(int descriptor) { return GetFileType(windows::standard_handle(descriptor)) == FILE_TYPE_CHAR; }

}  // namespace quorvane::console
