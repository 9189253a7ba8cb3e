#pragma once

#include <cstddef>

// A descriptor is a number: 0 for standard input, 1 for standard output.
// On a platform whose handles are not numbers it names that standard handle.

namespace quorvane::console {

// Writes every byte to the descriptor, going on after short writes and
// interrupted calls. Gives false when the descriptor refuses the bytes.
// Async-signal-safe: it uses nothing but the system's write.
bool write_whole(int descriptor, const void* bytes, std::size_t count);

// True when the descriptor is a character device (a terminal, /dev/null).
bool is_character_device(int descriptor);

// Reads what the descriptor has, up to the capacity, waiting for at least
// one byte. Gives the number of bytes read, or 0 at the end of the input or
// when the read fails: the caller treats both as the end.
int read_some(int descriptor, unsigned char* bytes, int capacity);

}  // namespace quorvane::console
