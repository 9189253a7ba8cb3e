#pragma once

#include "console/vt/terminal_io.hpp"
#include "streams/text_stream.hpp"

namespace quorvane::console::terminal {

// The input stream's line fetch on a terminal: decodes keys and hands each
// to the line editor, which edits and echoes the line at the cursor; on
// Enter the line is the stream's content, CR LF at its end, position 0.
// Each key's echo goes to the terminal in one write. When the terminal hangs
// up no line is delivered: position and end are left 0.
void enter_line(streams::TextStream& stream, TerminalIo& io);

}  // namespace quorvane::console::terminal
