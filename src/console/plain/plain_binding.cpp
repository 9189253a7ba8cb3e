#include "console/plain/plain_binding.hpp"

#include <cerrno>

#include "console/descriptors/descriptor_output.hpp"
#include "console/descriptors/descriptor_reading.hpp"
#include "console/standard_streams.hpp"
#include "streams/control_bytes.hpp"
#include "streams/pending_error.hpp"

namespace quorvane::console {

namespace {

// Bytes read from the descriptor ahead of the lines cut from them.
struct ReadAhead {
    unsigned char bytes[4096];
    int next = 0;
    int count = 0;
    bool ended = false;
};

ReadAhead read_ahead;

// Display: the buffered bytes go out as they are.
void show_on_descriptor(streams::TextStream& stream) {
    pass_on_output(stream.handle, stream.buffer, static_cast<std::size_t>(stream.position));
    stream.position = 0;
}

// Gives false once the descriptor has no more bytes; a read error counts as
// the end of the input.
bool refill(int descriptor) {
    if (read_ahead.ended) return false;
    // Output is held in the stream's buffer until it is full or until the
    // program may have to wait for input: a scripted run then writes whole
    // buffers, while whoever types the answers always sees the question
    // first.
    streams::pass_on_held_output(streams::standard_output());
    // Output that was refused stops the run at the read's own check; the
    // question it held was lost, so nobody is waited for to answer it.
    if (streams::pending_error() != 0) return false;
    for (;;) {
        const long got = read_descriptor(descriptor, read_ahead.bytes, sizeof read_ahead.bytes);
        if (got > 0) {
            read_ahead.next = 0;
            read_ahead.count = static_cast<int>(got);
            return true;
        }
        if (got < 0 && errno == EINTR) continue;
        // Another program sharing the descriptor may have made it
        // non-blocking: nothing is there yet, which is not the end.
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && wait_until_readable(descriptor)) continue;
        read_ahead.ended = true;
        return false;
    }
}

// Line fetch: the bytes up to an LF, with the LF and one CR right before it
// dropped, cut to the first 254, then CR LF as the console gives them. A last
// line without an LF is still a line; with nothing left, position and end
// stay 0, which the readers take as the end of the input.
void fetch_line_from_descriptor(streams::TextStream& stream) {
    int kept = 0;
    bool last_kept_is_carriage_return = false;
    bool any_byte = false;
    stream.position = 0;
    stream.end = 0;
    for (;;) {
        if (read_ahead.next == read_ahead.count && !refill(stream.handle)) {
            if (!any_byte) return;
            break;
        }
        const unsigned char byte = read_ahead.bytes[read_ahead.next++];
        any_byte = true;
        if (byte == streams::line_feed) {
            if (last_kept_is_carriage_return) --kept;
            break;
        }
        last_kept_is_carriage_return = false;
        if (kept < streams::longest_typed_line) {
            stream.buffer[kept++] = byte;
            last_kept_is_carriage_return = byte == streams::carriage_return;
        }
    }
    stream.buffer[kept] = streams::carriage_return;
    stream.buffer[kept + 1] = streams::line_feed;
    stream.end = kept + 2;
}

void clear_nothing() {}
void release_nothing() {}

}  // namespace

void open_on_plain_descriptor(streams::TextStream& stream) {
    if (stream.mode == streams::StreamMode::output) {
        // Nothing at a flush: flushes and line ends leave the bytes held
        // (see refill); the exit sequence passes on what is left.
        stream.pass_on_when_full = show_on_descriptor;
    } else if (stream.mode == streams::StreamMode::input) {
        // A stream opened afresh has read nothing ahead, and has not ended.
        read_ahead = ReadAhead{};
        stream.fetch_line = fetch_line_from_descriptor;
    }
}

ConsoleBinding bind_plain_descriptors() {
    open_standard_streams(open_on_plain_descriptor);
    return {clear_nothing, release_nothing};
}

}  // namespace quorvane::console
