#pragma once

#include "console/binding.hpp"

namespace quorvane::console {

// Binds the standard streams the way the platform's standard input and
// output allow: to the screen and keyboard when both are the console (or a
// terminal), to the plain handles otherwise.
ConsoleBinding bind_by_platform();

}  // namespace quorvane::console
