#pragma once

#include "console/binding.hpp"
#include "streams/text_stream.hpp"

namespace quorvane::console {

// The plain descriptors' lines and bytes on a terminal that is driven
// without any cursor-control sequence: the terminal's mode is left as it
// is, so the kernel echoes and edits each line; output is passed on at every
// flush as well; the screen clear writes nothing.
void open_on_terminal_without_cursor_control(streams::TextStream& stream);
ConsoleBinding bind_terminal_without_cursor_control();

}  // namespace quorvane::console
