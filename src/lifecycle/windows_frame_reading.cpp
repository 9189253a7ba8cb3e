#include <windows.h>

#include "lifecycle/frame_reading.hpp"

namespace quorvane::lifecycle {

// The system copies the record for us and says so when the address cannot
// be read, so a read never faults and no fault has to be answered.
bool read_frame_record(const void* frame, FrameRecord& record) {
    SIZE_T copied = 0;
    return ReadProcessMemory(GetCurrentProcess(), frame, &record, sizeof record, &copied) != 0 &&
           copied == sizeof record;
}

bool frame_read_in_progress() { return false; }

// Never called, since no read faults; should it be, the run ends with the
// number of a fault of no other kind.
void abandon_frame_read() { ExitProcess(255); }

}  // namespace quorvane::lifecycle
