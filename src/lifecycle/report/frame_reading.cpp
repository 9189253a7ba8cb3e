#include "lifecycle/report/frame_reading.hpp"

#include <cstdint>

#include "lifecycle/faults/guarded_read.hpp"

namespace quorvane::lifecycle {

bool read_frame_record(const void* frame, FrameRecord& record) {
    return read_guarded(reinterpret_cast<std::uintptr_t>(frame), &record, sizeof record);
}

}  // namespace quorvane::lifecycle
