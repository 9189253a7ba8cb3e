#pragma once

#include "streams/text_stream.hpp"

namespace quorvane::lifecycle {

// The stream the run-time error report is written on. It goes straight to
// the standard output descriptor and never through the console binding, so
// the report is plain text wherever standard output leads.
streams::TextStream& report_stream();

// Sets the report stream up on descriptor 1 and opens it for output. It
// flushes at every line end only when descriptor 1 is a character device;
// on a file or a pipe its text waits in the buffer until the buffer is full
// or the exit sequence passes it on.
void open_report_stream();

}  // namespace quorvane::lifecycle
