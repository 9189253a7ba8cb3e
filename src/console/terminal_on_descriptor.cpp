/*
 * Holds what every binding of a terminal on a descriptor shares. Everything shown goes out through
 * the sink as one write of a gathered ScreenOutput, and the cursor query's answer is read from the
 * read-ahead input. bind_stream must run after the stream has its mode: a closed stream gets
 * neither operation.
 */
#include "console/terminal_on_descriptor.hpp"

#include <algorithm>
#include <optional>

#include "console/descriptors/descriptor_output.hpp"

namespace quorvane::console::terminal {

namespace {

constexpr char cursor_position_query[] = "\x1b[6n";

}  // namespace

void DescriptorSink::send(const ScreenOutput& output) {
    pass_on_output(descriptor_, output.bytes(), static_cast<std::size_t>(output.size()));
}

Cursor cursor_now(int descriptor, ReadAheadInput& input, int wait_milliseconds, const Window& window, Cursor believed) {
    pass_on_output(descriptor, cursor_position_query, sizeof cursor_position_query - 1);
    const std::optional<CursorReply> report = input.await_cursor_report(wait_milliseconds);
    // Without a reply in time, the model's own position is kept.
    if (!report) return believed;
    // A reply outside the window is clamped onto it: row 0 becomes the top row, and a column past
    // the right edge becomes the right column.
    return {std::clamp(report->column, window.left, window.right), std::clamp(report->row, window.top, window.bottom)};
}

void clear_screen(TerminalIo& io) {
    // The output is emptied first, so only the clear sequence is sent.
    io.output.clear();
    io.screen.clear(io.output);
    io.sink.send(io.output);
}

void bind_stream(streams::TextStream& stream, streams::StreamOperation show, streams::StreamOperation fetch_line) {
    if (stream.mode == streams::StreamMode::output) {
        stream.pass_on_when_full = show;
        stream.pass_on_at_flush = show;
    } else if (stream.mode == streams::StreamMode::input) {
        stream.fetch_line = fetch_line;
    }
}

}  // namespace quorvane::console::terminal
