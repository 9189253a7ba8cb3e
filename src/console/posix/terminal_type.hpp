#pragma once

namespace quorvane::console::terminal {

// False for the terminal types the layer does not drive with cursor-control
// sequences: TERM of "dumb" (a terminal without any), "emacs" (an editor's
// shell buffer) and "cons25". On them it sends none and leaves line editing
// to the kernel. Any other type, and an unset TERM, is taken to follow the
// sequences the layer sends.
bool follows_cursor_control(const char* terminal_type);

}  // namespace quorvane::console::terminal
