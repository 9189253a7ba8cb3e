#pragma once

#include <poll.h>

#include <cerrno>

namespace quorvane::console {

// Blocks until the descriptor is ready for the events (POLLIN, POLLOUT) or
// has ended, going on after interrupted calls; gives false when it cannot be
// waited on at all. A descriptor another program made non-blocking is
// waited for this way instead of being taken as refused or ended.
inline bool wait_for_descriptor(int descriptor, short events) {
    for (;;) {
        pollfd watched{descriptor, events, 0};
        const int result = ::poll(&watched, 1, -1);
        if (result > 0) return (watched.revents & POLLNVAL) == 0;
        if (errno != EINTR) return false;
    }
}

}  // namespace quorvane::console
