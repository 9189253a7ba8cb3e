#pragma once

#include "console/wincon/console_services.hpp"

namespace quorvane::console::windows {

// The console services of the process's own console: the standard output
// handle for the screen, the standard input handle for the keys.
ConsoleServices& system_console();

}  // namespace quorvane::console::windows
