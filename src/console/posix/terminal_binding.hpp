#pragma once

#include "console/binding.hpp"

namespace quorvane::console::terminal {

// Binds both standard streams to the terminal on descriptors 0 and 1: the
// output stream passes its buffer on to the display, whether full or at a
// flush; the input stream fetches its lines from line entry. The window is
// the terminal's size (80 x 24 when it tells none), taken again whenever it
// changes; the first output goes where the terminal's cursor stands now.
// Each stream is opened and followed by the I/O check.
ConsoleBinding bind_terminal();

}  // namespace quorvane::console::terminal
