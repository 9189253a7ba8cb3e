#pragma once

#include <cstddef>

// Where a routine's frame record lies around the address its frame pointer
// holds (its frame): frame_link_offset is the place of the word that holds
// the caller's frame, return_location_offset that of the location in the
// caller to which the routine returns, both in bytes from the frame. Each
// processor's calling convention decides them; the build's include path
// names the processor's folder, whose frame_layout.hpp supplies them.
#include "frame_layout.hpp"

namespace quorvane::numbers {

// The caller's frame, as a routine's own frame record holds it (frame
// pointers are kept in every routine of the program).
inline const void* frame_link_of(const void* frame) {
    return *reinterpret_cast<const void* const*>(static_cast<const char*>(frame) + machine::frame_link_offset);
}

}  // namespace quorvane::numbers
