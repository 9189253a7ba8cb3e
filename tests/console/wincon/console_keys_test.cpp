/*
 * Checks how single console input events become the line editor's key codes, and how the key
 * reader handles events that give no key and Alt-number codes that build up over several events.
 * Each test queues events on a FakeConsole and reads them through poll_key and read_key with a
 * fresh KeyState. key_of polls first, so read_key is called only once poll_key reports a key
 * ready, and an event that gives none comes back as typed 0.
 */
#include "console/wincon/console_keys.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "console/wincon/fake_console.hpp"
#include "console/wincon/key_events.hpp"

// The key table: what each key event of the console gives the line editor.

namespace quorvane::testing_support {
namespace {

namespace windows = console::windows;
using console::line_editing::KeyCode;
using console::line_editing::special_key;
using console::line_editing::typed;

// Short names for the control-key state flags, combined with | in the cases below. Left and right
// Alt stay apart because the table treats them differently: right Alt with a character keeps the
// character, left Alt does not.
constexpr std::uint32_t left_alt = windows::left_alt_held, right_alt = windows::right_alt_held,
                        ctrl = windows::left_ctrl_held, shift = windows::shift_held, enhanced = windows::enhanced_key;

// The key the one event gives; typed 0, which no key is, when it gives none.
KeyCode key_of(const InputEvent& event) {
    // A new console and key state for each event, so no Alt-number digits or other state carry
    // over from the case before.
    FakeConsole console(10, 3);
    console.events.push_back(event);
    windows::KeyState state;
    // An event that only adds to a key, such as a keypad press with Alt held, leaves poll_key
    // false, and the case then expects typed(0).
    if (!windows::poll_key(state, console)) return typed(0);
    return windows::read_key(state, console);
}

TEST(ConsoleKeys, EachKeyEventGivesItsKey) {
    struct Case {
        const char* what;
        InputEvent event;
        KeyCode key;
    };
    // Each row holds a description printed on failure, the event as queued, and the key expected.
    // Alt+Enter and Shift+Tab show a modifier turning a character event into a special key, while
    // Ctrl+Enter keeps the line feed the console gave as its character.
    const Case cases[] = {
        {"a character", key_down('a', scan_a), typed('a')},
        {"a character with right Alt (AltGr) is still the character", key_down('@', 16, right_alt | ctrl), typed('@')},
        {"a character with left Alt is the scan code's Alt code", key_down('a', scan_a, left_alt), special_key(30)},
        {"Enter", key_down('\r', scan_enter), typed(13)},
        {"Ctrl+Enter", key_down('\n', scan_enter, ctrl), typed(10)},
        {"Alt+Enter", key_down('\r', scan_enter, left_alt), special_key(28)},
        {"the keypad Enter", key_down('\r', scan_enter, enhanced), typed(13)},
        {"Shift+Tab", key_down('\t', scan_tab, shift), special_key(15)},
        {"Ctrl+Tab", key_down(0, scan_tab, ctrl), special_key(148)},
        {"Home", key_down(0, scan_home), special_key(71)},
        {"Left on the cursor block", key_down(0, scan_left, enhanced), special_key(75)},
        {"the gray Home with Alt is the keypad's 7 of an Alt-number code, no key yet",
         key_down(0, scan_home, left_alt | enhanced), typed(0)},
        {"Alt+Delete", key_down(0, 83, left_alt | enhanced), special_key(163)},
        {"Ctrl+Left", key_down(0, scan_left, ctrl | enhanced), special_key(115)},
        {"Ctrl+End", key_down(0, scan_end, ctrl), special_key(117)},
        {"F1", key_down(0, scan_f1), special_key(59)},
        {"Shift+F1", key_down(0, scan_f1, shift), special_key(84)},
        {"Ctrl+F1", key_down(0, scan_f1, ctrl), special_key(94)},
        {"Alt+F1", key_down(0, scan_f1, left_alt), special_key(104)},
        {"F11", key_down(0, 87), special_key(133)},
        {"F12", key_down(0, 88), special_key(134)},
        {"Shift+F12", key_down(0, 88, shift), special_key(136)},
        {"Alt+1", key_down('1', 2, left_alt), special_key(120)},
        {"Alt+0", key_down('0', 11, left_alt), special_key(129)},
        {"the keypad's slash", key_down('/', scan_slash, enhanced), special_key(53)},
        {"Alt with the keypad's slash", key_down('/', scan_slash, left_alt | enhanced), special_key(164)},
        {"Ctrl with the keypad's slash", key_down('/', scan_slash, ctrl | enhanced), special_key(149)},
    };
    // The description is streamed into the failure message, so a failing row names itself among
    // the many.
    for (const Case& c : cases) EXPECT_EQ(key_of(c.event), c.key) << c.what;
}

// What gives no key at all is passed over: the next event that is a key is
// the one read.
TEST(ConsoleKeys, EventsThatAreNoKeyArePassedOver) {
    FakeConsole console(10, 3);
    console.events.push_back(InputEvent{});  // a mouse or window event
    // A release, then presses of Shift and Ctrl alone with no character, then a press with no
    // codes: none of these is a key, and all are read past before the z.
    console.events.push_back(key_up(65));
    console.events.push_back(key_down(0, 42, shift, shift_key));
    console.events.push_back(key_down(0, 29, ctrl, 17));
    console.events.push_back(key_down(0, 0, 0, 0));  // a key with no codes at all
    console.events.push_back(key_down('z', 44));
    windows::KeyState state;
    EXPECT_EQ(windows::read_key(state, console), typed('z'));
    // Every event up to and including the z is consumed, so nothing is left queued for a later
    // read.
    EXPECT_TRUE(console.events.empty());
}

TEST(ConsoleKeys, AltWithKeypadDigitsTypesTheByteOfTheirNumberOnRelease) {
    struct Case {
        const char* digits;
        unsigned char byte;
    };
    // Codes count modulo 256, so 265 gives 265 - 256 = 9. A leading 0, as in 0233, still gives
    // 233, which is 0xE9.
    for (const Case c : {Case{"65", 'A'}, Case{"0233", 0xE9}, Case{"265", 9}, Case{"1", 1}}) {
        FakeConsole console(10, 3);
        type_alt_number(console, c.digits);
        windows::KeyState state;
        // The byte comes only after the Alt release that type_alt_number queues last.
        EXPECT_EQ(windows::read_key(state, console), typed(c.byte)) << c.digits;
    }
}

TEST(ConsoleKeys, AKeyIsNotReadyUntilItsEventHasCome) {
    FakeConsole console(10, 3);
    windows::KeyState state;
    // With no events queued, poll_key returns false at once.
    EXPECT_FALSE(windows::poll_key(state, console));
    type_alt_number(console, "66");
    // Dropping the queued Alt release leaves the 6 and 6 pressed with Alt down, so the code is not
    // yet complete.
    console.events.pop_back();  // Alt still held
    EXPECT_FALSE(windows::poll_key(state, console));
    console.events.push_back(key_up(alt_key));
    // The Alt release completes the code. The digits read by the earlier poll were kept in state,
    // so 66 gives B.
    EXPECT_TRUE(windows::poll_key(state, console));
    EXPECT_EQ(windows::read_key(state, console), typed('B'));
}

}  // namespace
}  // namespace quorvane::testing_support
