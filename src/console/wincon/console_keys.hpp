#pragma once

#include <cstdint>

#include "console/line_editing/key_code.hpp"
#include "console/wincon/console_services.hpp"

namespace quorvane::console::windows {

// The key state, which lasts from one line entry to the next: the code the
// reader delivers next (0 for none), whether it is a special key's code,
// and an Alt-number code being typed on the numeric keypad.
struct KeyState {
    unsigned char pending_code = 0;
    bool special = false;
    bool alt_number_typing = false;
    unsigned char alt_number_code = 0;
    // A change of the window's size came among the events, and the screen
    // has not followed it yet.
    bool window_size_changed = false;
};

using line_editing::KeyCode;

// The code a key without a character (or an enhanced key, or one pressed
// with left Alt) stands for: mostly its scan code, some keys with modifiers
// a code of their own, and the Enter positions a normal 13 or 10.
KeyCode remapped_scan_code(std::uint16_t scan_code, std::uint32_t control_state);

// Takes input events until one is a key, without waiting, noting a change
// of the window's size on the way. True when a code is ready for read_key.
bool poll_key(KeyState& state, ConsoleServices& console);

// Waits for a key and gives it as the line editor takes it.
KeyCode read_key(KeyState& state, ConsoleServices& console);

}  // namespace quorvane::console::windows
