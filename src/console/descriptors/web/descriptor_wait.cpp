#include "console/descriptors/descriptor_wait.hpp"

#include <emscripten.h>

namespace quorvane::console {

namespace {

// Node.js can wait on a descriptor only from its event loop, which a
// program in the middle of a write never returns to, and its file system
// under the program has no poll at all. So a descriptor another program
// made non-blocking is tried again after a millisecond, the thread parked
// in Atomics.wait meanwhile (asleep, not spinning). A page has no such
// descriptors and no shared memory: there the wait gives up.
EM_JS(int, sleep_one_millisecond, (), {
    try {
        Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 1);
        return 1;
    } catch (cannotWait) {
        return 0;
    }
});

}  // namespace

bool wait_for_descriptor(int, short) { return sleep_one_millisecond() != 0; }

}  // namespace quorvane::console
