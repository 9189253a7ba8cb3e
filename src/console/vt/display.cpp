/*
 * Turns the output stream's buffered bytes into one terminal write through the screen model, then
 * empties the buffer.
 */
#include "console/vt/display.hpp"

namespace quorvane::console::terminal {

void display(streams::TextStream& stream, TerminalIo& io) {
    io.catch_up();
    io.output.clear();
    for (int index = 0; index < stream.position; ++index) io.screen.write_byte(stream.buffer[index], io.output);
    if (!io.output.empty()) io.sink.send(io.output);
    stream.position = 0;
}

}  // namespace quorvane::console::terminal
