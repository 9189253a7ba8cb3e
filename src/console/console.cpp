#include "console/console.hpp"

#include <unistd.h>

#include "console/binding.hpp"
#include "console/plain/plain_binding.hpp"
#include "console/terminal/terminal_binding.hpp"

namespace quorvane::console {

namespace {
ConsoleBinding active_binding{nullptr, nullptr};
}  // namespace

void bind_console() {
    const bool on_terminal = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
    active_binding = on_terminal ? terminal::bind_terminal() : bind_plain_descriptors();
}

void clear_screen() {
    if (active_binding.clear_screen != nullptr) active_binding.clear_screen();
}

void release_console() {
    if (active_binding.release != nullptr) active_binding.release();
}

}  // namespace quorvane::console
