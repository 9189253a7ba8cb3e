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

// For the fault handler: an access fault that arrives while this is true
// was raised by the read of a frame record, and is answered with
// abandon_frame_read.
bool frame_read_in_progress();

// Leaves the faulting read: read_frame_record gives false. Called only from
// the fault handler, on the thread whose read faulted.
[[noreturn]] void abandon_frame_read();

}  // namespace quorvane::lifecycle
