#pragma once

#include <cstddef>

namespace quorvane::console {

// Writes every byte to the descriptor, going on after short writes and
// interrupted calls. Gives false when the descriptor refuses the bytes.
// Async-signal-safe: it uses nothing but write.
bool write_whole(int descriptor, const void* bytes, std::size_t count);

// True when the descriptor is a character device (a terminal, /dev/null).
bool is_character_device(int descriptor);

}  // namespace quorvane::console
