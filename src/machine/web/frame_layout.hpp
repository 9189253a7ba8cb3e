#pragma once

#include <cstddef>

namespace quorvane::machine {

// WebAssembly's own stack is out of the program's reach; the report's
// backtrace comes from the engine (lifecycle/report/web/). The word at the
// frame address is read as the link all the same, and names nothing.
inline constexpr std::ptrdiff_t frame_link_offset = 0;
inline constexpr std::ptrdiff_t return_location_offset = 4;

}  // namespace quorvane::machine
