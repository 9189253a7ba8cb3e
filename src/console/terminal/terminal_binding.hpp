#pragma once

#include "console/console_binding.hpp"

namespace quorvane::console::terminal {

// Binds both standard streams to the terminal on descriptors 0 and 1: the
// output stream's transfer and flush are the display, the input stream's
// transfer is line entry. The window is the terminal's size now (80 x 24
// when it tells none), fixed for the run; the first output goes where the
// terminal's cursor stands now. Each stream is opened and followed by the
// I/O check.
ConsoleBinding bind_terminal();

}  // namespace quorvane::console::terminal
