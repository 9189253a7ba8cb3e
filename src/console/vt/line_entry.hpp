#pragma once

#include "console/vt/terminal_io.hpp"
#include "streams/text_stream.hpp"

namespace quorvane::console::terminal {

// The input stream's line fetch: reads keys, edits and echoes the line at the
// cursor, and on Enter hands it over as the stream's content, CR LF at its
// end, position 0. Typing overwrites at the position; erasing works only at
// the end of the line; the line holds at most 254 bytes. Each key's echo
// goes to the terminal in one write. When the terminal hangs up no line is
// delivered: position and end are left 0.
void enter_line(streams::TextStream& stream, TerminalIo& io);

}  // namespace quorvane::console::terminal
