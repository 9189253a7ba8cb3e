#pragma once

#include "console/binding.hpp"

namespace quorvane::console::web {

// Binds both standard streams to the terminal of the web page, which speaks
// the escape sequences of a terminal and sends the same bytes for its keys:
// the window is the terminal's size, the first output goes where its
// cursor stands, and the bytes of each display or echo go to it in one
// write.
ConsoleBinding bind_page();

}  // namespace quorvane::console::web
