#include "lifecycle/frame_reading.hpp"

#include <csetjmp>
#include <csignal>

namespace quorvane::lifecycle {

namespace {

sigjmp_buf read_escape;
volatile std::sig_atomic_t reading = 0;

}  // namespace

bool read_frame_record(const void* frame, FrameRecord& record) {
    // The signal mask is saved with the escape point and given back by the
    // jump, so the handler's blocking of the fault signal does not outlive it.
    if (sigsetjmp(read_escape, 1) != 0) return false;
    reading = 1;
    const auto* words = static_cast<const void* const volatile*>(frame);
    record.caller_frame = words[0];
    record.return_location = words[1];
    reading = 0;
    return true;
}

bool frame_read_in_progress() { return reading != 0; }

void abandon_frame_read() {
    reading = 0;
    siglongjmp(read_escape, 1);
}

}  // namespace quorvane::lifecycle
