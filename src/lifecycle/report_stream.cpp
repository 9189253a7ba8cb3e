#include "lifecycle/report_stream.hpp"

#include <unistd.h>

#include "console/descriptor_output.hpp"
#include "console/pending_error.hpp"

namespace quorvane::lifecycle {

namespace {

// The code a refused write leaves pending. Every later write of the report
// and the final flush then do nothing; nothing checks for it, so the run
// still ends with the number of the error being reported.
constexpr console::ErrorCode error_write_refused = 101;

console::TextStream report;

void pass_on_to_descriptor(console::TextStream& stream) {
    const bool taken =
        console::write_whole(stream.handle, stream.buffer, static_cast<std::size_t>(stream.position));
    stream.position = 0;
    if (!taken) console::set_pending_error(error_write_refused);
}

void open_on_report_descriptor(console::TextStream& stream) {
    if (stream.mode != console::StreamMode::output) return;
    stream.transfer = pass_on_to_descriptor;
    stream.flush = console::is_character_device(stream.handle) ? pass_on_to_descriptor : nullptr;
}

}  // namespace

console::TextStream& report_stream() { return report; }

void open_report_stream() {
    console::assign_stream(report, STDOUT_FILENO, open_on_report_descriptor);
    console::open_stream(report, console::StreamMode::output);
}

}  // namespace quorvane::lifecycle
