#include "console/descriptors/descriptor_reading.hpp"

#include <windows.h>

#include <cerrno>

#include "console/descriptors/windows/standard_handle.hpp"

namespace quorvane::console {

namespace {

// A pipe whose writer has gone answers with a broken-pipe failure, which
// the line cutting takes as the end of the input like any failed read.
long system_read(int descriptor, void* bytes, std::size_t count) {
    DWORD got = 0;
    const DWORD wanted = count > 0x40000000 ? 0x40000000 : static_cast<DWORD>(count);
    if (!ReadFile(windows::standard_handle(descriptor), bytes, wanted, &got, nullptr)) {
        errno = EIO;
        return -1;
    }
    return static_cast<long>(got);
}

DescriptorRead active_read = system_read;

}  // namespace

long read_descriptor(int descriptor, void* bytes, std::size_t count) { return active_read(descriptor, bytes, count); }

// The standard handles always block, so a read that found nothing has
// found the end.
bool wait_until_readable(int) { return false; }

void replace_descriptor_read(DescriptorRead read) { active_read = read != nullptr ? read : system_read; }

}  // namespace quorvane::console
