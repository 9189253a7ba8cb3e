/*
 * Binds the terminal only when standard input and standard output are both terminals; a redirect
 * of either one gives the plain descriptor binding.
 */
#include "console/binding_choice.hpp"

#include <unistd.h>

#include "console/plain/plain_binding.hpp"
#include "console/terminal/terminal_binding.hpp"

namespace quorvane::console {

ConsoleBinding bind_by_platform() {
    const bool on_terminal = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
    return on_terminal ? terminal::bind_terminal() : bind_plain_descriptors();
}

}  // namespace quorvane::console
