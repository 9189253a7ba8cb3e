#pragma once

#include <cstddef>

namespace quorvane::console {

// Writes every byte to the descriptor, going on after short writes and
// interrupted calls, and waiting for room when the descriptor was left
// non-blocking. Gives false when the descriptor refuses the bytes; a write
// that takes none counts as a refusal, so a dead descriptor is never tried
// for ever. Async-signal-safe: it uses nothing but write and poll.
bool write_whole(int descriptor, const void* bytes, std::size_t count);

// Passes output of the program on to its descriptor. Output that is refused
// is lost, which is a failure: 101 is left pending, unless a code already
// is (that one came first), and the next I/O check stops the run.
void pass_on_output(int descriptor, const void* bytes, std::size_t count);

// True when the descriptor is a character device (a terminal, /dev/null).
bool is_character_device(int descriptor);

}  // namespace quorvane::console
