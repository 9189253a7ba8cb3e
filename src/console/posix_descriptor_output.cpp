/*
 * Writes a byte count in full, going on after short writes and after EINTR, and tells whether a
 * descriptor is a character device.
 */
#include "console/descriptor_output.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quorvane::console {

bool write_whole(int descriptor, const void* bytes, std::size_t count) {
    const char* next = static_cast<const char*>(bytes);
    while (count > 0) {
        const ssize_t written = ::write(descriptor, next, count);
        if (written < 0) {
            if (errno == EINTR) continue;
            // Any other error gives false; the bytes already written stay written.
            return false;
        }
        next += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

bool is_character_device(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISCHR(status.st_mode);
}

}  // namespace quorvane::console
