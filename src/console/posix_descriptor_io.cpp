/*
 * Wraps raw descriptor calls and makes them again after EINTR: a whole write, a device-type check
 * and one read.
 */
#include "console/descriptor_io.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quorvane::console {

bool write_whole(int descriptor, const void* bytes, std::size_t count) {
    const char* next = static_cast<const char*>(bytes);
    // A short write moves the pointer on and writes the rest; any other error gives false, even if
    // some bytes have already gone out.
    while (count > 0) {
        const ssize_t written = ::write(descriptor, next, count);
        if (written < 0) {
            if (errno == EINTR) continue;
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

int read_some(int descriptor, unsigned char* bytes, int capacity) {
    for (;;) {
        const ssize_t got = ::read(descriptor, bytes, static_cast<std::size_t>(capacity));
        if (got >= 0) return static_cast<int>(got);
        // An error other than EINTR gives 0, the same as end of file, so a caller cannot tell them
        // apart.
        if (errno != EINTR) return 0;
    }
}

}  // namespace quorvane::console
