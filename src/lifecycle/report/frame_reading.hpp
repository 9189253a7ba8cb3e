#pragma once

namespace quorvane::lifecycle {

// What a routine's frame holds at the address its frame pointer names: the
// caller's frame (the frame link) and the location in the caller to which
// the routine returns.
struct FrameRecord {
    const void* caller_frame;
    const void* return_location;
};

// Copies the record at the frame. Gives false, instead of stopping the run,
// when reading it faults: a frame link that was overwritten may name any
// address at all.
bool read_frame_record(const void* frame, FrameRecord& record);

}  // namespace quorvane::lifecycle
