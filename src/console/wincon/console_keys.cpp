#include "console/wincon/console_keys.hpp"

namespace quorvane::console::windows {

namespace {

// Virtual-key codes.
constexpr std::uint16_t shift_key = 16;
constexpr std::uint16_t ctrl_key = 17;
constexpr std::uint16_t alt_key = 18;
constexpr std::uint16_t caps_lock_key = 20;
constexpr std::uint16_t num_lock_key = 144;
constexpr std::uint16_t scroll_lock_key = 145;

// Scan codes, PC set-1 numbering.
constexpr std::uint16_t scan_tab = 15;
constexpr std::uint16_t scan_enter = 28;
constexpr std::uint16_t scan_slash = 53;
constexpr std::uint16_t scan_keypad_star = 55;
constexpr std::uint16_t scan_f1 = 59;
constexpr std::uint16_t scan_f10 = 68;
constexpr std::uint16_t scan_keypad_minus = 74;
constexpr std::uint16_t scan_keypad_5 = 76;
constexpr std::uint16_t scan_f11 = 87;
constexpr std::uint16_t scan_f12 = 88;
constexpr std::uint16_t scan_digit_1 = 2;
constexpr std::uint16_t scan_digit_0 = 11;

constexpr unsigned char tab = 9;
constexpr unsigned char shift_tab_code = 15;

bool alt_held(std::uint32_t state) { return (state & (left_alt_held | right_alt_held)) != 0; }
bool ctrl_held(std::uint32_t state) { return (state & (left_ctrl_held | right_ctrl_held)) != 0; }
bool shift_is_held(std::uint32_t state) { return (state & shift_held) != 0; }

bool is_modifier_or_lock(std::uint16_t virtual_key) {
    return virtual_key == shift_key || virtual_key == ctrl_key || virtual_key == alt_key ||
           virtual_key == caps_lock_key || virtual_key == num_lock_key || virtual_key == scroll_lock_key;
}

// The ten keys of the cursor block, by scan code: Home, Up, Page Up, Left,
// Right, End, Down, Page Down, Insert, Delete, with the code each gives
// held with Alt and with Ctrl.
struct CursorBlockKey {
    std::uint16_t scan_code;
    unsigned char with_alt;
    unsigned char with_ctrl;
};
constexpr CursorBlockKey cursor_block[] = {
    {71, 151, 119}, {72, 152, 141}, {73, 153, 132}, {75, 155, 115}, {77, 157, 116},
    {79, 159, 117}, {80, 160, 145}, {81, 161, 118}, {82, 162, 146}, {83, 163, 147},
};

const CursorBlockKey* cursor_block_key(std::uint16_t scan_code) {
    for (const CursorBlockKey& key : cursor_block) {
        if (key.scan_code == scan_code) return &key;
    }
    return nullptr;
}

// F1 to F10 lie at 59 to 68, F11 and F12 at 87 and 88; each modifier gives
// the twelve a range of codes of its own.
struct FunctionKeyCodes {
    unsigned char f1;
    unsigned char f11;
};
constexpr FunctionKeyCodes function_keys_alone{59, 133};
constexpr FunctionKeyCodes function_keys_with_shift{84, 135};
constexpr FunctionKeyCodes function_keys_with_ctrl{94, 137};
constexpr FunctionKeyCodes function_keys_with_alt{104, 139};

bool is_function_key(std::uint16_t scan_code) {
    return (scan_code >= scan_f1 && scan_code <= scan_f10) || scan_code == scan_f11 || scan_code == scan_f12;
}

unsigned char function_key_code(std::uint16_t scan_code, FunctionKeyCodes codes) {
    if (scan_code >= scan_f11) return static_cast<unsigned char>(codes.f11 + (scan_code - scan_f11));
    return static_cast<unsigned char>(codes.f1 + (scan_code - scan_f1));
}

unsigned char code_with_alt(std::uint16_t scan_code) {
    if (scan_code >= scan_digit_1 && scan_code <= scan_digit_0) return static_cast<unsigned char>(118 + scan_code);
    if (scan_code == scan_slash) return 164;
    if (is_function_key(scan_code)) return function_key_code(scan_code, function_keys_with_alt);
    if (const CursorBlockKey* key = cursor_block_key(scan_code)) return key->with_alt;
    return static_cast<unsigned char>(scan_code);
}

unsigned char code_with_ctrl(std::uint16_t scan_code) {
    switch (scan_code) {
        case scan_tab: return 148;
        case scan_slash: return 149;
        case scan_keypad_star: return 150;
        case scan_keypad_minus: return 142;
        case scan_keypad_5: return 143;
        default: break;
    }
    if (is_function_key(scan_code)) return function_key_code(scan_code, function_keys_with_ctrl);
    if (const CursorBlockKey* key = cursor_block_key(scan_code)) return key->with_ctrl;
    return static_cast<unsigned char>(scan_code);
}

unsigned char code_with_shift(std::uint16_t scan_code) {
    if (is_function_key(scan_code)) return function_key_code(scan_code, function_keys_with_shift);
    return static_cast<unsigned char>(scan_code);
}

unsigned char code_alone(std::uint16_t scan_code) {
    if (scan_code == scan_f11 || scan_code == scan_f12) return function_key_code(scan_code, function_keys_alone);
    return static_cast<unsigned char>(scan_code);
}

// The digit a numeric-keypad position types with Alt, or -1.
int keypad_digit(std::uint16_t scan_code) {
    switch (scan_code) {
        case 71: return 7;
        case 72: return 8;
        case 73: return 9;
        case 75: return 4;
        case 76: return 5;
        case 77: return 6;
        case 79: return 1;
        case 80: return 2;
        case 81: return 3;
        case 82: return 0;
        default: return -1;
    }
}

// A key-down that is not a modifier: it makes the pending code, unless it
// is a digit of an Alt-number code, which it adds to instead.
bool take_key_down(KeyState& state, const InputEvent& event) {
    const std::uint32_t modifiers = event.control_state;
    if (event.character == 0 || (modifiers & enhanced_key) != 0 || (modifiers & left_alt_held) != 0) {
        const KeyCode key = remapped_scan_code(event.scan_code, modifiers);
        // A key with neither a character nor a scan code names no key at
        // all, and is not delivered.
        if (key.special && key.code == 0) return false;
        state.special = key.special;
        state.pending_code = key.code;
    } else if (event.character == tab && shift_is_held(modifiers)) {
        state.special = true;
        state.pending_code = shift_tab_code;
    } else {
        state.special = false;
        state.pending_code = event.character;
    }
    const int digit = keypad_digit(event.scan_code);
    if (alt_held(modifiers) && digit >= 0) {
        state.special = false;
        state.pending_code = 0;
        state.alt_number_typing = true;
        state.alt_number_code = static_cast<unsigned char>(state.alt_number_code * 10 + digit);
        return false;
    }
    return true;
}

// Releasing Alt delivers the code typed with it, as that byte typed.
bool take_alt_release(KeyState& state) {
    if (!state.alt_number_typing || state.alt_number_code == 0) return false;
    state.pending_code = state.alt_number_code;
    state.special = false;
    state.alt_number_typing = false;
    state.alt_number_code = 0;
    return true;
}

bool take_event(KeyState& state, const InputEvent& event) {
    if (event.is_window_size_change) state.window_size_changed = true;
    if (!event.is_key) return false;
    if (event.key_down) {
        if (is_modifier_or_lock(event.virtual_key)) return false;
        return take_key_down(state, event);
    }
    if (event.virtual_key == alt_key) return take_alt_release(state);
    return false;
}

}  // namespace

KeyCode remapped_scan_code(std::uint16_t scan_code, std::uint32_t control_state) {
    if (scan_code == scan_enter) {
        if (alt_held(control_state)) return line_editing::special_key(static_cast<unsigned char>(scan_enter));
        if (ctrl_held(control_state)) return line_editing::typed(10);
        return line_editing::typed(line_editing::key_enter);
    }
    if (alt_held(control_state)) return line_editing::special_key(code_with_alt(scan_code));
    if (ctrl_held(control_state)) return line_editing::special_key(code_with_ctrl(scan_code));
    if (shift_is_held(control_state)) return line_editing::special_key(code_with_shift(scan_code));
    return line_editing::special_key(code_alone(scan_code));
}

bool poll_key(KeyState& state, ConsoleServices& console) {
    if (state.pending_code != 0) return true;
    while (console.pending_input_events() > 0) {
        if (take_event(state, console.read_input_event())) return true;
    }
    return false;
}

KeyCode read_key(KeyState& state, ConsoleServices& console) {
    // The wait returns as soon as the queue holds an event, so an empty
    // poll costs no processor time until the next key.
    while (!poll_key(state, console)) console.wait_for_input();
    const KeyCode key{state.special, state.pending_code};
    state.special = false;
    state.pending_code = 0;
    return key;
}

}  // namespace quorvane::console::windows
