#pragma once

#include <cstddef>

namespace quorvane::machine {

// The frame pointer names the stack pointer at the routine's entry; just
// below it the routine keeps the return address, and below that the
// caller's frame pointer.
inline constexpr std::ptrdiff_t frame_link_offset = -16;
inline constexpr std::ptrdiff_t return_location_offset = -8;

}  // namespace quorvane::machine
