#pragma once

#include "console/vt/terminal_io.hpp"
#include "streams/text_stream.hpp"

namespace quorvane::console::terminal {

// The output stream's pass-on, full or at a flush: shows bytes 0 to position - 1 at
// the cursor, each by the single-character write, in one write to the
// terminal, and empties the buffer. A change of the terminal since the last
// display or echo (a new size, a return from a stop) is taken in first.
void display(streams::TextStream& stream, TerminalIo& io);

}  // namespace quorvane::console::terminal
