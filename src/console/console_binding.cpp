/*
 * Chooses the terminal or the plain-descriptor binding once, in bind_console, and keeps it in one
 * shared binding that the screen clear and the exit's finishing step forward to. Either does
 * nothing while its pointer is null, as both are before bind_console.
 */
#include "console/console_binding.hpp"

#include <unistd.h>

#include "console/pending_error.hpp"
#include "console/plain_descriptor_binding.hpp"
#include "console/terminal/terminal_binding.hpp"

namespace quorvane::console {

namespace {
ConsoleBinding active_binding{nullptr, nullptr};
}  // namespace

void open_standard_streams(StreamOperation open_operation) {
    assign_stream(standard_output(), STDOUT_FILENO, open_operation);
    open_stream(standard_output(), StreamMode::output);
    io_check();
    assign_stream(standard_input(), STDIN_FILENO, open_operation);
    open_stream(standard_input(), StreamMode::input);
    io_check();
}

void bind_console() {
    // Both must be terminals; if only input or only output is redirected, the run gets plain
    // descriptors.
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
