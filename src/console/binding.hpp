#pragma once

namespace quorvane::console {

// What a binding of the two standard streams leaves behind once it has
// opened them: the screen clear and the finishing step of the exit.
struct ConsoleBinding {
    void (*clear_screen)();
    // Gives the outside back as it was found; async-signal-safe, since a
    // fault or a signal may end the run at any point.
    void (*release)();
};

}  // namespace quorvane::console
