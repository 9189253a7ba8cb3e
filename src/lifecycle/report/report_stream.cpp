#include "lifecycle/report/report_stream.hpp"

#include <unistd.h>

#include "console/descriptors/descriptor_output.hpp"

namespace quorvane::lifecycle {

namespace {

streams::TextStream report;

// A refused write leaves 101 pending: every later write of the report and
// the final pass-on then do nothing; nothing checks for the code, so the run
// still ends with the number of the error being reported.
void pass_on_to_descriptor(streams::TextStream& stream) {
    console::pass_on_output(stream.handle, stream.buffer, static_cast<std::size_t>(stream.position));
    stream.position = 0;
}

void open_on_report_descriptor(streams::TextStream& stream) {
    if (stream.mode != streams::StreamMode::output) return;
    stream.pass_on_when_full = pass_on_to_descriptor;
    stream.pass_on_at_flush = console::is_character_device(stream.handle) ? pass_on_to_descriptor : nullptr;
}

}  // namespace

streams::TextStream& report_stream() { return report; }

void open_report_stream() {
    streams::assign_stream(report, STDOUT_FILENO, open_on_report_descriptor);
    streams::open_stream(report, streams::StreamMode::output);
}

}  // namespace quorvane::lifecycle
