/*
 * Writes bytes and blanks into an output stream's fixed buffer, handing the buffer to the stream's
 * full-buffer pass-on whenever more bytes must go in than it has room for. Each public write first
 * checks the pending code and the stream's mode; a refusal leaves a code and places nothing.
 * Placing copies what fits, marks the buffer full, calls the pass-on, and continues from whatever
 * position that leaves.
 */
#include "streams/stream_writing.hpp"

#include <algorithm>
#include <cstring>

#include "streams/pending_error.hpp"

namespace quorvane::streams {

namespace {

int free_space(const TextStream& stream) { return stream_buffer_size - stream.position; }

// A full buffer is passed on only when more bytes must go in, so a write may
// leave it exactly full and the next placing passes it on before it copies.
void make_room(TextStream& stream) {
    // Marking the buffer full is needed because the placing loops copy the fitting bytes without
    // advancing position; the pass-on must see them as held.
    stream.position = stream_buffer_size;
    stream.pass_on_when_full(stream);
}

void place_bytes(TextStream& stream, const unsigned char* bytes, int count) {
    // Strictly greater: a count equal to the free space is copied without passing on. With
    // position 250, six bytes leave it at 256; the next placing then finds no room, copies nothing
    // and passes the buffer on first.
    while (count > free_space(stream)) {
        const int fitting = free_space(stream);
        std::memcpy(stream.buffer + stream.position, bytes, static_cast<std::size_t>(fitting));
        bytes += fitting;
        count -= fitting;
        make_room(stream);
    }
    std::memcpy(stream.buffer + stream.position, bytes, static_cast<std::size_t>(count));
    stream.position += count;
}

void place_blanks(TextStream& stream, int count) {
    while (count > free_space(stream)) {
        const int fitting = free_space(stream);
        std::memset(stream.buffer + stream.position, ' ', static_cast<std::size_t>(fitting));
        count -= fitting;
        make_room(stream);
    }
    std::memset(stream.buffer + stream.position, ' ', static_cast<std::size_t>(count));
    stream.position += count;
}

// True when the stream takes output; otherwise the code for why not is left.
bool accepts_output(const TextStream& stream) {
    switch (stream.mode) {
        case StreamMode::output: return true;
        case StreamMode::input: set_pending_error(error_stream_not_for_output); return false;
        case StreamMode::closed: break;
    }
    set_pending_error(error_stream_closed);
    return false;
}

}  // namespace

void write_literal(TextStream& stream, int field_width, std::string_view text) {
    if (pending_error() != 0 || !accepts_output(stream)) return;
    // Text over 255 bytes is cut to 255, and the blanks are counted against the cut length: width
    // 8 with "abc" gives five blanks.
    const int length = static_cast<int>(std::min<std::size_t>(text.size(), longest_literal));
    if (length < field_width) place_blanks(stream, field_width - length);
    place_bytes(stream, reinterpret_cast<const unsigned char*>(text.data()), length);
}

void write_character(TextStream& stream, int field_width, unsigned char byte) {
    if (pending_error() != 0 || !accepts_output(stream)) return;
    // A field width of 0 or 1 adds no blanks.
    if (field_width > 1) place_blanks(stream, field_width - 1);
    if (free_space(stream) == 0) make_room(stream);
    stream.buffer[stream.position] = byte;
    ++stream.position;
}

void flush(TextStream& stream) {
    if (stream.pass_on_at_flush != nullptr) stream.pass_on_at_flush(stream);
}

void write_line_end(TextStream& stream) {
    if (pending_error() != 0 || !accepts_output(stream)) return;
    place_bytes(stream, stream.line_end_text, 2);
    if (stream.pass_on_at_flush != nullptr) stream.pass_on_at_flush(stream);
}

}  // namespace quorvane::streams
