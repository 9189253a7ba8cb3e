#pragma once

#include <cstddef>

namespace quorvane::machine {

// The routine's opening push of the caller's frame pointer leaves it just
// below the return location the call pushed, and the frame pointer names
// that push.
inline constexpr std::ptrdiff_t frame_link_offset = 0;
inline constexpr std::ptrdiff_t return_location_offset = 8;

}  // namespace quorvane::machine
