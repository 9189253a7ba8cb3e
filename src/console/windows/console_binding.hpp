#pragma once

#include "console/binding.hpp"

namespace quorvane::console::windows {

// Binds both standard streams to the console window: output is drawn cell
// by cell at the layer's own cursor, input is read key by key and edited
// before Enter hands the line over. Nothing is cleared and the cursor is
// not moved at binding.
ConsoleBinding bind_windows_console();

}  // namespace quorvane::console::windows
