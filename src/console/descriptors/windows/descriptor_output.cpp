#include <windows.h>

#include <cerrno>

#include "console/descriptor_output.hpp"
#include "console/descriptor_reading.hpp"
#include "console/windows/standard_handle.hpp"
#include "streams/pending_error.hpp"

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

bool write_whole(int descriptor, const void* bytes, std::size_t count) {
    const HANDLE handle = windows::standard_handle(descriptor);
    const char* next = static_cast<const char*>(bytes);
    while (count > 0) {
        const DWORD chunk = count > 0x40000000 ? 0x40000000 : static_cast<DWORD>(count);
        DWORD written = 0;
        if (!WriteFile(handle, next, chunk, &written, nullptr) || written == 0) return false;
        next += written;
        count -= written;
    }
    return true;
}

void pass_on_output(int descriptor, const void* bytes, std::size_t count) {
    if (!write_whole(descriptor, bytes, count) && streams::pending_error() == 0) {
        streams::set_pending_error(streams::error_write_refused);
    }
}

bool is_character_device(int descriptor) {
    return GetFileType(windows::standard_handle(descriptor)) == FILE_TYPE_CHAR;
}

long read_descriptor(int descriptor, void* bytes, std::size_t count) { return active_read(descriptor, bytes, count); }

// The standard handles always block, so a read that found nothing has
// found the end.
bool wait_until_readable(int) { return false; }

void replace_descriptor_read(DescriptorRead read) { active_read = read != nullptr ? read : system_read; }

}  // namespace quorvane::console
