#pragma once

#include "console/vt/read_ahead_input.hpp"
#include "console/vt/terminal_io.hpp"
#include "streams/text_stream.hpp"

namespace quorvane::console::terminal {

// What every binding to a terminal on a descriptor does alike, whether the
// terminal is the system's or the page's widget.

// Takes each display or echo to the descriptor in one write.
class DescriptorSink final : public OutputSink {
public:
    void attach(int descriptor) { descriptor_ = descriptor; }
    void send(const ScreenOutput& output) override;

private:
    int descriptor_ = -1;
};

// Asks the terminal on the descriptor where its cursor stands (ESC [ 6 n)
// and reads the answer from the input within the wait, kept inside the
// window. Without an answer in time the cursor stays where it was believed
// to be.
Cursor cursor_now(int descriptor, ReadAheadInput& input, int wait_milliseconds, const Window& window, Cursor believed);

// Blanks the terminal's window, the cursor at its top-left cell.
void clear_screen(TerminalIo& io);

// The output stream passes its buffer on to show, whether full or at a
// flush; the input stream fetches its lines from fetch_line.
void bind_stream(streams::TextStream& stream, streams::StreamOperation show, streams::StreamOperation fetch_line);

}  // namespace quorvane::console::terminal
