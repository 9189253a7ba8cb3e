#pragma once

#include <cstddef>

// Where a routine's frame record lies around the address its frame pointer
// holds (its frame): frame_link_offset is the place of the word that holds
// the caller's frame, return_location_offset that of the location in the
// caller to which the routine returns, both in bytes from the frame. Each
// processor's calling convention decides them; each supplies them in its
// folder of this layer.
#if defined(__EMSCRIPTEN__)
#include "numbers/web/frame_layout.hpp"
#elif defined(__x86_64__)
#include "numbers/x86_64/frame_layout.hpp"
#elif defined(__aarch64__)
#include "numbers/aarch64/frame_layout.hpp"
#elif defined(__arm__)
#include "numbers/arm/frame_layout.hpp"
#elif defined(__riscv) && __riscv_xlen == 64
#include "numbers/riscv64/frame_layout.hpp"
#else
#error "no frame layout for this processor"
#endif

namespace quorvane::numbers {

// The caller's frame, as a routine's own frame record holds it (frame
// pointers are kept in every routine of the program).
inline const void* frame_link_of(const void* frame) {
    return *reinterpret_cast<const void* const*>(static_cast<const char*>(frame) + frame_link_offset);
}

}  // namespace quorvane::numbers
