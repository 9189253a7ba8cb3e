/*
 * Holds the two standard stream records and sets streams up: assigning resets a record on a
 * handle, opening sets the mode and clears every role before the binding's open operation fills
 * them in, and held output goes to the full-buffer pass-on.
 */
#include "streams/text_stream.hpp"

#include "streams/pending_error.hpp"

namespace quorvane::streams {

namespace {
TextStream standard_input_stream;
TextStream standard_output_stream;
}  // namespace

void assign_stream(TextStream& stream, int handle, StreamOperation open) {
    // Every earlier role, name and buffer content is discarded.
    stream = TextStream{};
    stream.handle = handle;
    stream.open = open;
}

void open_stream(TextStream& stream, StreamMode mode) {
    stream.mode = mode;
    stream.position = 0;
    stream.end = 0;
    stream.pass_on_when_full = nullptr;
    stream.pass_on_at_flush = nullptr;
    stream.fetch_line = nullptr;
    if (stream.open != nullptr) stream.open(stream);
}

void pass_on_held_output(TextStream& stream) {
    if (pending_error() != 0) return;
    if (stream.mode != StreamMode::output || stream.pass_on_when_full == nullptr) return;
    // An empty buffer is not passed on.
    if (stream.position > 0) stream.pass_on_when_full(stream);
}

TextStream& standard_input() { return standard_input_stream; }
TextStream& standard_output() { return standard_output_stream; }

}  // namespace quorvane::streams
