/*
 * Writes a whole byte range to a POSIX descriptor, and tells whether a descriptor is a character
 * device. The write loop goes on after interrupted calls, and after a non-blocking descriptor
 * refuses for now, by waiting until the descriptor is writable.
 */
#include "console/descriptors/descriptor_output.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/descriptors/descriptor_wait.hpp"

namespace quorvane::console {

namespace {

// Another program sharing the descriptor may have made it non-blocking; the
// bytes are then not refused, only early.
bool wait_writable(int descriptor) { return wait_for_descriptor(descriptor, DescriptorReadiness::writable); }

}  // namespace

bool write_whole(int descriptor, const void* bytes, std::size_t count) {
    const char* next = static_cast<const char*>(bytes);
    while (count > 0) {
        const ssize_t written = ::write(descriptor, next, count);
        if (written > 0) {
            next += written;
            count -= static_cast<std::size_t>(written);
            continue;
        }
        // An interrupted call wrote nothing, so the same remaining bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && wait_writable(descriptor)) continue;
        // A write of zero bytes, a failed wait or any other error gives false, with the rest of
        // the bytes unwritten.
        return false;
    }
    return true;
}

bool is_character_device(int descriptor) {
    struct stat status {};
    // A failed fstat counts as not a character device.
    return ::fstat(descriptor, &status) == 0 && S_ISCHR(status.st_mode);
}

}  // namespace quorvane::console
