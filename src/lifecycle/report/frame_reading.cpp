#include "lifecycle/report/frame_reading.hpp"

#include <cstdint>

#include "lifecycle/faults/guarded_read.hpp"
#include "numbers/frame_link.hpp"

namespace quorvane::lifecycle {

// The two words lie apart on some processors, so each is read on its own;
// unsigned arithmetic on the address, since a frame near the bottom of the
// address space wraps instead of making a pointer that overflows.
bool read_frame_record(const void* frame, FrameRecord& record) {
    const auto address = reinterpret_cast<std::uintptr_t>(frame);
    return read_guarded(address + static_cast<std::uintptr_t>(machine::frame_link_offset), &record.caller_frame,
                        sizeof record.caller_frame) &&
           read_guarded(address + static_cast<std::uintptr_t>(machine::return_location_offset), &record.return_location,
                        sizeof record.return_location);
}

}  // namespace quorvane::lifecycle
