#include "console/descriptors/descriptor_wait.hpp"

extern "C" {
// Parks the thread for a millisecond, asleep, not spinning; gives 0 where
// it cannot (web/descriptor_wait.js).
int quorvane_sleep_one_millisecond();
}

namespace quorvane::console {

// Node.js can wait on a descriptor only from its event loop, which a
// program in the middle of a write never returns to, and its file system
// under the program has no poll at all. So a descriptor another program
// made non-blocking is tried again after a millisecond. A page has no such
// descriptors and no shared memory to sleep on: there the wait gives up.
bool wait_for_descriptor(int, DescriptorReadiness) { return quorvane_sleep_one_millisecond() != 0; }

}  // namespace quorvane::console
