#pragma once

#include "console/binding.hpp"
#include "streams/text_stream.hpp"

namespace quorvane::console {

// Open operations that bind a stream straight to its descriptor, for runs
// whose standard input or output is a file or a pipe. Output goes out
// unchanged, escape sequences never, in whole buffers and always before the
// program reads more input; input is cut into lines at each LF, without
// echo.
void open_on_plain_descriptor(streams::TextStream& stream);

// Sets both standard streams up on descriptors 0 and 1 and opens them,
// each followed by the I/O check.
ConsoleBinding bind_plain_descriptors();

// The same lines and bytes on a terminal that is driven without any
// cursor-control sequence: the terminal's mode is left as it is, so the
// kernel echoes and edits each line; output is passed on at every flush as
// well; the screen clear writes nothing.
void open_on_terminal_without_cursor_control(streams::TextStream& stream);
ConsoleBinding bind_terminal_without_cursor_control();

}  // namespace quorvane::console
