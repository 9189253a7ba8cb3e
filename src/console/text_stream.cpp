/*
 * Keeps the two standard stream records for the whole run and sets them up. Binding replaces the
 * whole record, and opening resets the counters before the stream's own open operation chooses
 * transfer and flush.
 */
#include "console/text_stream.hpp"

namespace quorvane::console {

namespace {
TextStream standard_input_stream;
TextStream standard_output_stream;
}  // namespace

void assign_stream(TextStream& stream, int handle, StreamOperation open) {
    // Assigning a fresh record also brings back the CR LF line end and the empty name.
    stream = TextStream{};
    stream.handle = handle;
    stream.open = open;
}

void open_stream(TextStream& stream, StreamMode mode) {
    stream.mode = mode;
    stream.position = 0;
    stream.end = 0;
    // Cleared here, so a stream without an open operation has neither.
    stream.transfer = nullptr;
    stream.flush = nullptr;
    if (stream.open != nullptr) stream.open(stream);
}

TextStream& standard_input() { return standard_input_stream; }
TextStream& standard_output() { return standard_output_stream; }

}  // namespace quorvane::console
