/*
 * Blocks on poll, with no time limit, until the descriptor is ready for reading or writing.
 */
#include "console/descriptors/descriptor_wait.hpp"

#include <poll.h>

#include <cerrno>

namespace quorvane::console {

bool wait_for_descriptor(int descriptor, DescriptorReadiness readiness) {
    const short events = readiness == DescriptorReadiness::readable ? POLLIN : POLLOUT;
    for (;;) {
        pollfd watched{descriptor, events, 0};
        const int result = ::poll(&watched, 1, -1);
        // A ready result still gives true when it reports hang-up or error; only POLLNVAL gives
        // false.
        if (result > 0) return (watched.revents & POLLNVAL) == 0;
        if (errno != EINTR) return false;
    }
}

}  // namespace quorvane::console
