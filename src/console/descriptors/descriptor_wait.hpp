#pragma once

#include <poll.h>

namespace quorvane::console {

// Blocks until the descriptor is ready for the events (POLLIN, POLLOUT) or
// has ended, going on after interrupted calls; gives false when it cannot be
// waited on at all. A descriptor another program made non-blocking is
// waited for this way instead of being taken as refused or ended.
bool wait_for_descriptor(int descriptor, short events);

}  // namespace quorvane::console
