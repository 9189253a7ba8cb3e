#include "lifecycle/report/backtrace_walk.hpp"

#include <cstdint>

#include "lifecycle/report/frame_reading.hpp"

namespace quorvane::lifecycle {

namespace {

std::uintptr_t address_of(const void* frame) { return reinterpret_cast<std::uintptr_t>(frame); }

// A routine's frame holds words; a link that names no word boundary was
// never a frame pointer (code built without them uses the register for
// anything).
bool is_word_aligned(const void* frame) { return address_of(frame) % alignof(FrameRecord) == 0; }

}  // namespace

void walk_backtrace(const void* error_frame, bool to_character_device, BacktraceLineWriter write_line) {
    const int line_limit = to_character_device ? backtrace_lines_on_character_device : backtrace_lines_elsewhere;
    // 1. "Just below the error frame" makes the first comparison pass for
    //    any frame but address 0, which the wrap-around turns into the
    //    highest address.
    const void* current = error_frame;
    std::uintptr_t previous = address_of(error_frame) - 1;
    int count = 0;
    // 2. Callers' frames lie at higher addresses, so a link that does not
    //    lead upward was overwritten, or leads into a loop.
    while (address_of(current) > previous && is_word_aligned(current)) {
        FrameRecord record{};
        if (!read_frame_record(current, record)) return;
        if (record.return_location == nullptr) return;
        write_line(record.return_location);
        if (record.caller_frame == nullptr) return;
        ++count;
        if (count == line_limit) return;
        previous = address_of(current);
        current = record.caller_frame;
    }
}

}  // namespace quorvane::lifecycle
