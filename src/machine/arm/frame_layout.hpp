#pragma once

#include <cstddef>

namespace quorvane::machine {

// An APCS frame, which every routine of the program has (ARM code,
// -mapcs-frame): the routine pushes the caller's frame pointer, its stack
// pointer, the link register and its own program counter, and its frame
// pointer names the last of them.
inline constexpr std::ptrdiff_t frame_link_offset = -12;
inline constexpr std::ptrdiff_t return_location_offset = -4;

}  // namespace quorvane::machine
