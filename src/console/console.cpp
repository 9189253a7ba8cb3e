/*
 * Forwards each console call to the binding that bind_console takes from bind_by_platform and
 * keeps in one shared binding. A call made before bind_console, or one whose pointer the binding
 * left null, does nothing.
 */
#include "console/console.hpp"

#include "console/binding.hpp"
#include "console/binding_choice.hpp"

namespace quorvane::console {

namespace {
// All pointers start null, the three optional ones by their defaults.
ConsoleBinding active_binding{nullptr, nullptr};
}  // namespace

void bind_console() { active_binding = bind_by_platform(); }

void clear_screen() {
    if (active_binding.clear_screen != nullptr) active_binding.clear_screen();
}

void picture_line(const LinePicture& picture) {
    if (active_binding.picture_line != nullptr) active_binding.picture_line(picture);
}

void number_taken(const streams::NumberTaken& taken) {
    if (active_binding.number_taken != nullptr) active_binding.number_taken(taken);
}

void release_console() {
    if (active_binding.release != nullptr) active_binding.release();
}

void hold_after_report() {
    if (active_binding.hold_after_report != nullptr) active_binding.hold_after_report();
}

}  // namespace quorvane::console
