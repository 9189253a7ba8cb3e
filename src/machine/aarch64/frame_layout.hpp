#pragma once

#include <cstddef>

namespace quorvane::machine {

// The frame pointer names the frame record: the caller's frame pointer,
// then the link register.
inline constexpr std::ptrdiff_t frame_link_offset = 0;
inline constexpr std::ptrdiff_t return_location_offset = 8;

}  // namespace quorvane::machine
