/*
 * Reads go through a function that can be replaced and is the system read otherwise; a wait blocks
 * in poll with no timeout.
 */
#include "console/descriptor_reading.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace quorvane::console {

namespace {

long system_read(int descriptor, void* bytes, std::size_t count) { return ::read(descriptor, bytes, count); }

DescriptorRead active_read = system_read;

}  // namespace

long read_descriptor(int descriptor, void* bytes, std::size_t count) { return active_read(descriptor, bytes, count); }

bool wait_until_readable(int descriptor) {
    for (;;) {
        pollfd watched{descriptor, POLLIN, 0};
        const int result = ::poll(&watched, 1, -1);
        // A descriptor that is not open reports POLLNVAL and gives false; a hang-up still gives
        // true and leaves it to the read to find.
        if (result > 0) return (watched.revents & POLLNVAL) == 0;
        if (errno != EINTR) return false;
    }
}

// Passing null puts the system read back.
void replace_descriptor_read(DescriptorRead read) { active_read = read != nullptr ? read : system_read; }

}  // namespace quorvane::console
