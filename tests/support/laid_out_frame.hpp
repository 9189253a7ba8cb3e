#pragma once

#include <cstring>

#include "numbers/frame_link.hpp"

namespace quorvane::testing_support {

// One routine's frame laid out by hand as the processor lays its frames
// out: the frame address in the middle, the record's two words where the
// processor keeps them around it (before it on some, after it on others).
struct LaidOutFrame {
    alignas(16) unsigned char bytes[32];

    const unsigned char* address() const { return bytes + 16; }
    void hold(const void* caller_frame, const void* return_location) {
        std::memcpy(bytes + 16 + machine::frame_link_offset, &caller_frame, sizeof caller_frame);
        std::memcpy(bytes + 16 + machine::return_location_offset, &return_location, sizeof return_location);
    }
};

}  // namespace quorvane::testing_support
