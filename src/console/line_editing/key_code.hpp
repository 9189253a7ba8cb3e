#pragma once

namespace quorvane::console::line_editing {

// A key as the line editor takes it, on every console: a byte typed as a
// character (1 to 255), or a special key, which the console reports as 0
// followed by its scan code in the PC numbering. The terminal's key decoder
// and the Windows console's key table each turn their own input into these.
struct KeyCode {
    bool special;
    unsigned char code;

    friend bool operator==(const KeyCode&, const KeyCode&) = default;
};

inline constexpr unsigned char key_enter = 13;
inline constexpr unsigned char key_backspace = 8;
inline constexpr unsigned char key_erase_one = 19;   // Ctrl+S
inline constexpr unsigned char key_erase_line = 25;  // Ctrl+Y
inline constexpr unsigned char key_escape = 27;
inline constexpr unsigned char key_end_of_file = 26;  // Ctrl+Z

// Scan codes of the special keys that the line editor acts on.
inline constexpr unsigned char scan_keypad_slash = 53;
inline constexpr unsigned char scan_home = 71;
inline constexpr unsigned char scan_left = 75;
inline constexpr unsigned char scan_right = 77;
inline constexpr unsigned char scan_end = 79;

constexpr KeyCode typed(unsigned char code) { return {false, code}; }
constexpr KeyCode special_key(unsigned char scan_code) { return {true, scan_code}; }

}  // namespace quorvane::console::line_editing
