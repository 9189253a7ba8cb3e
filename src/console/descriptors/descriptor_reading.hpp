#pragma once

#include <cstddef>

namespace quorvane::console {

// The one read call behind both bindings' input, so that a test can put in
// its place a read that fails the way a system's does (interrupted, or
// nothing there yet on a non-blocking descriptor) where a real one hardly
// ever can be made to.
using DescriptorRead = long (*)(int descriptor, void* bytes, std::size_t count);

// Reads as the system's read does: the count of bytes, 0 at the end, or -1
// with errno set.
long read_descriptor(int descriptor, void* bytes, std::size_t count);

// Blocks until the descriptor has bytes or has ended; gives false when it
// cannot be waited on at all.
bool wait_until_readable(int descriptor);

// Puts the read in place; nullptr gives back the system's.
void replace_descriptor_read(DescriptorRead read);

}  // namespace quorvane::console
