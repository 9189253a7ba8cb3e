/*
 * Picks the console binding: plain descriptors unless standard input and output are both
 * terminals, then full terminal control or a binding without cursor control, as TERM decides.
 */
#include "console/binding_choice.hpp"

#include <unistd.h>

#include <cstdlib>

#include "console/plain/plain_binding.hpp"
#include "console/posix/terminal_binding.hpp"
#include "console/posix/terminal_type.hpp"
#include "console/posix/terminal_without_cursor_control.hpp"

namespace quorvane::console {

ConsoleBinding bind_by_platform() {
    // Either stream going to a file or pipe selects the plain binding.
    const bool on_terminal = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
    if (!on_terminal) return bind_plain_descriptors();
    if (terminal::follows_cursor_control(std::getenv("TERM"))) return terminal::bind_terminal();
    return bind_terminal_without_cursor_control();
}

}  // namespace quorvane::console
