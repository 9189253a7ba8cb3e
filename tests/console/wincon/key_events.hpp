#pragma once

#include <cstdint>
#include <string>

#include "console/wincon/console_services.hpp"
#include "console/wincon/fake_console.hpp"

// Key events as the console queues them, for the tests of the key table and
// of line entry.

namespace quorvane::testing_support {

constexpr std::uint16_t scan_home = 71, scan_left = 75, scan_right = 77, scan_end = 79, scan_slash = 53,
                        scan_enter = 28, scan_f1 = 59, scan_up = 72, scan_tab = 15, scan_a = 30;
constexpr std::uint16_t alt_key = 18, shift_key = 16;

inline InputEvent key_down(unsigned char character, std::uint16_t scan_code, std::uint32_t state = 0,
                           std::uint16_t virtual_key = 65) {
    return {true, true, virtual_key, scan_code, character, state};
}
inline InputEvent key_up(std::uint16_t virtual_key, std::uint32_t state = 0) {
    return {true, false, virtual_key, 0, 0, state};
}

// Each character as a key press and its release, the way the console
// queues them.
inline void type(FakeConsole& console, const std::string& text) {
    for (const char character : text) {
        console.events.push_back(key_down(static_cast<unsigned char>(character), 0));
        console.events.push_back(key_up(65));
    }
}
inline void press(FakeConsole& console, std::uint16_t scan_code, std::uint32_t state = 0) {
    console.events.push_back(key_down(0, scan_code, state, 0x24));
}
// Alt held, the digits on the numeric keypad, Alt released.
inline void type_alt_number(FakeConsole& console, const std::string& digits) {
    constexpr std::uint16_t keypad_scan[] = {82, 79, 80, 81, 75, 76, 77, 71, 72, 73};
    console.events.push_back(key_down(0, 56, console::windows::left_alt_held, alt_key));
    for (const char digit : digits) press(console, keypad_scan[digit - '0'], console::windows::left_alt_held);
    console.events.push_back(key_up(alt_key));
}

}  // namespace quorvane::testing_support
