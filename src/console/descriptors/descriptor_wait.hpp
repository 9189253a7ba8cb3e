#pragma once

namespace quorvane::console {

// What a wait on a descriptor waits for: bytes to read, or room to write.
enum class DescriptorReadiness { readable, writable };

// Blocks until the descriptor is ready as asked or has ended, going on after
// interrupted calls; gives false when it cannot be waited on at all. A
// descriptor another program made non-blocking is waited for this way
// instead of being taken as refused or ended.
bool wait_for_descriptor(int descriptor, DescriptorReadiness readiness);

}  // namespace quorvane::console
