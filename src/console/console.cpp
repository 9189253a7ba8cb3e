#include "console/console.hpp"

#include <unistd.h>

#include <cstdlib>

#include "console/binding.hpp"
#include "console/plain/plain_binding.hpp"
#include "console/terminal/terminal_binding.hpp"
#include "console/terminal/terminal_type.hpp"

namespace quorvane::console {

namespace {
ConsoleBinding active_binding{nullptr, nullptr};
}  // namespace

void bind_console() {
    const bool on_terminal = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
    if (!on_terminal) {
        active_binding = bind_plain_descriptors();
    } else if (terminal::follows_cursor_control(std::getenv("TERM"))) {
        active_binding = terminal::bind_terminal();
    } else {
        active_binding = bind_terminal_without_cursor_control();
    }
}

void clear_screen() {
    if (active_binding.clear_screen != nullptr) active_binding.clear_screen();
}

void release_console() {
    if (active_binding.release != nullptr) active_binding.release();
}

}  // namespace quorvane::console
