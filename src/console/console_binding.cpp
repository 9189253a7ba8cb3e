#include "console/console_binding.hpp"

#include "console/plain_descriptor_binding.hpp"

namespace quorvane::console {

namespace {
ConsoleBinding active_binding{nullptr, nullptr};
}  // namespace

void bind_console() { active_binding = bind_plain_descriptors(); }

void clear_screen() {
    if (active_binding.clear_screen != nullptr) active_binding.clear_screen();
}

void release_console() {
    if (active_binding.release != nullptr) active_binding.release();
}

}  // namespace quorvane::console
