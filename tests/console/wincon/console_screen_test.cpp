/*
 * Tests the console screen layer against FakeConsole: text written at the cursor with wrapping and
 * scrolling, code page switching, clearing, the notice that holds a window open, and line entry
 * with its editing keys. The Screen fixture binds a ConsoleScreen to a new console. show puts
 * bytes into an output TextStream and calls display, and enter_line reads one line into an input
 * TextStream and returns its bytes. Keys are queued with the key_events helpers before enter_line
 * is called, because the fake throws when asked to wait with nothing queued.
 */
#include "console/wincon/console_screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/wincon/console_services.hpp"
#include "console/wincon/fake_console.hpp"
#include "console/wincon/key_events.hpp"

namespace quorvane::testing_support {
namespace {

namespace windows = console::windows;

// Members are built in declaration order, so the console exists before the constructor binds the
// screen to it.
struct Screen {
    FakeConsole console;
    windows::ConsoleScreen screen;
    streams::TextStream output;
    streams::TextStream input;

    Screen(int columns, int rows) : console(columns, rows) { windows::bind_screen(screen, console); }

    void show(const std::string& text) {
        // display takes the bytes in buffer up to position; the first test shows position back at
        // 0 afterwards.
        for (const char byte : text) output.buffer[output.position++] = static_cast<unsigned char>(byte);
        windows::display(output, screen, console);
    }
    std::string enter_line() {
        windows::enter_line(input, screen, console);
        // The line is input.buffer up to input.end, and the tests show it always ends with CR LF.
        return std::string(reinterpret_cast<const char*>(input.buffer), static_cast<std::size_t>(input.end));
    }
};

// From column 2 of row 1, a, b, tab and c take one cell each and leave the cursor at column 6, and
// the bell takes none. In the second show, backspace steps onto c and X overwrites it. CR returns
// to column 0 for Y, then LF moves down a row keeping column 1, so Z lands at column 1 of row 2.
TEST(WindowsConsoleScreen, WritesAtTheCursorInTheAttributeAndSetsTheCursorAfter) {
    Screen s(10, 3);
    s.console.cursor_column = 2;
    s.console.cursor_row = 1;
    s.show("ab\tc\x07");
    EXPECT_EQ(s.console.row_text(1), "..ab\tc....") << "tab one cell, bell nothing";
    EXPECT_EQ(s.console.attribute_at(2, 1), FakeConsole::attribute);
    EXPECT_EQ(s.console.cursor_column, 6);
    EXPECT_EQ(s.console.cursor_row, 1);
    EXPECT_EQ(s.output.position, 0);
    s.show("\bX\rY\nZ");
    EXPECT_EQ(s.console.row_text(1), "Y.ab\tX....");
    EXPECT_EQ(s.console.row_text(2), ".Z........") << "line feed keeps the column";
}

TEST(WindowsConsoleScreen, SwitchesToTheSystemCodePageOnlyWhileItDraws) {
    Screen s(10, 3);
    s.show("ab");
    type(s.console, "x\r");
    s.enter_line();
    // Covers the cells written both by display and by the echo in enter_line.
    for (const unsigned page : s.console.code_pages_seen_while_writing) EXPECT_EQ(page, FakeConsole::system_page);
    // The loop above passes on no writes at all, so this checks that writes did happen.
    EXPECT_FALSE(s.console.code_pages_seen_while_writing.empty());
    EXPECT_EQ(s.console.code_page, FakeConsole::own_code_page);
}

// Keys come in the console's input code page; the echo is shown in the
// system's. Both are the same while a line is typed, so a typed letter is
// stored and shown as itself, and both are given back after.
TEST(WindowsLineEntry, ReadsKeysInTheCodePageItShowsThemIn) {
    // The fake maps 0xE9 to another byte only when its input page differs from the system's. The
    // line comes back holding 0xE9, so enter_line switched the input page as well, and both pages
    // are restored afterwards.
    Screen s(10, 3);
    type(s.console, "\xe9t\xe9\r");
    EXPECT_EQ(s.enter_line(), "\xe9t\xe9\r\n");
    EXPECT_EQ(s.console.row_text(0), "\xe9t\xe9.......");
    EXPECT_EQ(s.console.code_page, FakeConsole::own_code_page);
    EXPECT_EQ(s.console.input_page, FakeConsole::own_code_page);
}

// A window made narrower is followed from the next echo on, and from the
// next display, as a terminal follows its size: nothing is written past
// the new edge.
TEST(WindowsLineEntry, FollowsAChangeOfTheWindowsSize) {
    Screen s(10, 4);
    type(s.console, "ab");
    s.console.events.push_back({});  // a focus event, say: it is dropped
    // The narrower size is queued after a and b, so c and d fill row 0 and the wrap sends e and f
    // to row 1. The CR LF echo then leaves the cursor on row 2.
    s.console.resize(4, 4);
    type(s.console, "cdef\r");
    EXPECT_EQ(s.enter_line(), "abcdef\r\n");
    EXPECT_EQ(s.console.row_text(0), "abcd");
    EXPECT_EQ(s.console.row_text(1), "ef..");
    EXPECT_EQ(s.console.cursor_row, 2);

    // Widened to 6 columns before display, so nine bytes wrap after the sixth.
    s.console.resize(6, 4);
    s.show("123456789");
    EXPECT_EQ(s.console.row_text(2), "123456");
    EXPECT_EQ(s.console.row_text(3), "789...");
}

// The window made narrower while a line is being typed: the echo of the
// keys after it wraps at the new edge.
TEST(WindowsLineEntry, FollowsAWindowMadeNarrowerInTheMiddleOfALine) {
    Screen s(10, 3);
    s.show("P>");
    type(s.console, "abc");
    // The size changes only when its event is read, after c. With P> in columns 0 and 1 and abc
    // echoed, d fills column 5 and e, f, g wrap to row 1. The two outside counters confirm that no
    // echo used the old width.
    s.console.resize_when_read(6, 3);
    type(s.console, "defg\r");
    EXPECT_EQ(s.enter_line(), "abcdefg\r\n");
    EXPECT_EQ(s.console.row_text(0), "P>abcd");
    EXPECT_EQ(s.console.row_text(1), "efg...");
    EXPECT_EQ(s.console.cursor_row, 2);
    EXPECT_EQ(s.console.cells_written_outside, 0);
    EXPECT_EQ(s.console.cursor_set_outside, 0);
}

// Only a console of its own is held open after a report, with one line
// that says so; sharing the console with a command prompt, the run ends
// at once, as it always has.
TEST(WindowsConsoleScreen, HoldsAWindowOfItsOwnOpenAfterAReportUntilEnter) {
    Screen alone(40, 4);
    // One attached process marks a console of its own; the fake's default of 2 is the shared case
    // below.
    alone.console.attached_processes = 1;
    alone.console.cursor_row = 1;
    type(alone.console, "x\r");
    // Six events are queued. The hold reads x's press and release and Enter's press, which leaves
    // Enter's release and y's press and release: the three checked below.
    type(alone.console, "y");
    windows::hold_window_after_report(alone.screen, alone.console);
    const std::string notice = "Press Enter to close this window.";
    // The notice is written on the cursor's row, and the rest of that row keeps the fake's
    // unwritten dots.
    EXPECT_EQ(alone.console.row_text(1), notice + std::string(40 - notice.size(), '.'));
    EXPECT_EQ(alone.console.row_text(2), std::string(40, '.')) << "the keys are not echoed";
    EXPECT_EQ(alone.console.cursor_row, 2);
    EXPECT_EQ(alone.console.events.size(), 3u) << "the events after the Enter stay";

    Screen shared(40, 4);
    shared.console.cursor_row = 1;
    type(shared.console, "x\r");
    windows::hold_window_after_report(shared.screen, shared.console);
    EXPECT_EQ(shared.console.row_text(1), std::string(40, '.'));
    // Shared, nothing is written and not one event is read.
    EXPECT_EQ(shared.console.events_read, 0);
}

TEST(WindowsConsoleScreen, WrapsAtOnceAtTheRightEdgeAndScrollsAtTheBottom) {
    Screen s(4, 2);
    // Writing d into the last column wraps at once to row 1. The next four fill row 1, and the
    // wrap after h on the bottom row scrolls once, filling the new row with blanks in the screen's
    // attribute.
    s.show("abcd");
    EXPECT_EQ(s.console.cursor_column, 0) << "wrapped as soon as the last column was written";
    EXPECT_EQ(s.console.cursor_row, 1);
    EXPECT_EQ(s.console.scrolls, 0);
    s.show("efgh");
    EXPECT_EQ(s.console.scrolls, 1);
    EXPECT_EQ(s.console.row_text(0), "efgh") << "the top row is lost";
    EXPECT_EQ(s.console.row_text(1), "    ") << "the new bottom row is blank";
    EXPECT_EQ(s.console.attribute_at(3, 1), FakeConsole::attribute);
    // Two backspaces at column 0 of row 1 leave the cursor there.
    s.show("\b\b");
    EXPECT_EQ(s.console.cursor_column, 0) << "a backspace never leaves the row";
}

TEST(WindowsConsoleScreen, ClearBlanksTheWindowAndPutsTheCursorTopLeft) {
    Screen s(5, 3);
    s.show("hello there");
    // Every row is blanked in the attribute the screen took from the query.
    windows::clear_window(s.screen, s.console);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(s.console.row_text(row), "     ");
        EXPECT_EQ(s.console.attribute_at(4, row), FakeConsole::attribute);
    }
    EXPECT_EQ(s.console.cursor_column, 0);
    EXPECT_EQ(s.console.cursor_row, 0);
}

TEST(WindowsConsoleScreen, AFailedQueryLeavesAWindowOfOneCell) {
    FakeConsole console(5, 3);
    // On failure the fake leaves the info untouched, so the window's left, right and bottom and
    // the attribute come back 0.
    console.query_fails = true;
    windows::ConsoleScreen screen;
    windows::bind_screen(screen, console);
    // The console's own coordinates: the top-left cell is column 0, row 0.
    EXPECT_EQ(screen.window.left, 0);
    EXPECT_EQ(screen.window.right, 0);
    EXPECT_EQ(screen.window.bottom, 0);
    EXPECT_EQ(screen.attribute, 0);
}

TEST(WindowsLineEntry, EchoesAndDeliversTheLineWithCarriageReturnAndLineFeed) {
    Screen s(20, 3);
    type(s.console, "12\r");
    EXPECT_EQ(s.enter_line(), "12\r\n");
    // The Enter is echoed as a return and a line feed, so the cursor ends at column 0 of row 1.
    EXPECT_EQ(s.console.row_text(0), "12..................");
    EXPECT_EQ(s.console.cursor_column, 0);
    EXPECT_EQ(s.console.cursor_row, 1);
    type(s.console, "\r");
    EXPECT_EQ(s.enter_line(), "\r\n") << "Enter alone";
}

// keys queues the events; line is what enter_line gives, and shown is row 0 with the fake's
// unwritten dots read as blanks.
struct EditingCase {
    const char* what;
    void (*keys)(FakeConsole&);
    const char* line;
    const char* shown;  // the first row afterwards
};

const EditingCase editing_cases[] = {
    {"backspace erases at the end", [](FakeConsole& c) { type(c, "ab\bc\r"); }, "ac\r\n", "ac        "},
    {"Esc erases the line",
     [](FakeConsole& c) {
         // The string is split because a d right after \x1b would be read as part of the hex
         // escape.
         type(c,
              "abc\x1b"
              "d\r");
     },
     "d\r\n", "d         "},
    {"Ctrl+Y erases the line from anywhere",
     [](FakeConsole& c) {
         type(c, "abc");
         press(c, scan_left);
         // Byte 0x19 is Ctrl+Y; it clears the whole line even with the cursor moved off its end.
         type(c, "\x19\r");
     },
     "\r\n", "          "},
    {"Left then a character overwrites",
     [](FakeConsole& c) {
         type(c, "abc");
         press(c, scan_left);
         press(c, scan_left);
         // Two Lefts put the cursor on b, and X replaces it rather than being inserted.
         type(c, "X\r");
     },
     "aXc\r\n", "aXc       "},
    {"backspace away from the end does nothing until End",
     [](FakeConsole& c) {
         type(c, "abc");
         press(c, scan_left);
         // With the cursor on c, backspace erases nothing; after End it erases c.
         type(c, "\b");
         press(c, scan_end);
         type(c, "\b\r");
     },
     "ab\r\n", "ab        "},
    {"Home then Right",
     [](FakeConsole& c) {
         type(c, "abc");
         press(c, scan_home);
         press(c, scan_right);
         // Home goes to a and Right to b, which Z then overwrites.
         type(c, "Z\r");
     },
     "aZc\r\n", "aZc       "},
    {"the keypad slash types a slash",
     [](FakeConsole& c) {
         press(c, scan_slash, windows::enhanced_key);
         type(c, "\r");
     },
     "/\r\n", "/         "},
    {"ignored keys: Ctrl+Z, F1, Up, Shift+Tab, left Alt with a letter, Ctrl+Left",
     [](FakeConsole& c) {
         // None of these keys changes the line. The q typed last is erased by the backspace after
         // Ctrl+Left, which shows that Ctrl+Left left the cursor at the end, since backspace away
         // from the end does nothing.
         type(c, "\x1a");
         press(c, scan_f1);
         press(c, scan_up, windows::enhanced_key);
         c.events.push_back(key_down('\t', scan_tab, windows::shift_held));
         c.events.push_back(key_down('a', scan_a, windows::left_alt_held));
         c.events.push_back(key_down(0, 0, 0, 0));  // a key with no codes at all
         type(c, "q");
         press(c, scan_left, windows::left_ctrl_held | windows::enhanced_key);
         type(c, "\b\r");
     },
     "\r\n", "          "},
    {"modifier key-downs are dropped",
     [](FakeConsole& c) {
         // Shift's own key-down has no character and must add nothing before the A.
         c.events.push_back(key_down(0, 42, windows::shift_held, shift_key));
         c.events.push_back(key_down('A', scan_a, windows::shift_held));
         type(c, "\r");
     },
     "A\r\n", "A         "},
    {"Alt with keypad 6 and 5 types A",
     [](FakeConsole& c) {
         type_alt_number(c, "65");
         type(c, "\r");
     },
     "A\r\n", "A         "},
    {"Alt-number codes count modulo 256: 265 is a tab",
     [](FakeConsole& c) {
         // 265 - 256 = 9, a tab, which is stored and echoed as one byte.
         type_alt_number(c, "265");
         type(c, "\r");
     },
     "\t\r\n", "\t         "},
    {"an Alt-number 13 ends the line",
     [](FakeConsole& c) {
         type(c, "x");
         // No Enter key is queued: the Alt-number 13 alone ends the line.
         type_alt_number(c, "13");
     },
     "x\r\n", "x         "},
    {"two Alt-number codes on one line: 65 then 66 types AB",
     [](FakeConsole& c) {
         type_alt_number(c, "65");
         type_alt_number(c, "66");
         type(c, "\r");
     },
     "AB\r\n", "AB        "},
    {"Ctrl+Enter stores a line feed, which moves the echo down a row",
     [](FakeConsole& c) {
         // The line feed is stored, and its echo moves down a row, so row 0 stays blank.
         c.events.push_back(key_down('\n', scan_enter, windows::left_ctrl_held));
         type(c, "\r");
     },
     "\n\r\n", "          "},
    {"the keypad Enter ends the line, with left Alt the main Enter does nothing",
     [](FakeConsole& c) {
         // Left Alt with the main Enter gives no key; the enhanced Enter after k ends the line.
         c.events.push_back(key_down('\r', scan_enter, windows::left_alt_held));
         type(c, "k");
         c.events.push_back(key_down('\r', scan_enter, windows::enhanced_key));
     },
     "k\r\n", "k         "},
};

TEST(WindowsLineEntry, EditingKeysFollowTheKeyTable) {
    for (const EditingCase& editing : editing_cases) {
        // Names the case on every failure inside this iteration.
        SCOPED_TRACE(editing.what);
        Screen s(10, 3);
        editing.keys(s.console);
        EXPECT_EQ(s.enter_line(), editing.line);
        std::string shown = s.console.row_text(0);
        for (char& cell : shown) {
            // Unwritten cells hold dots while erased cells hold blanks, so both are compared as
            // spaces.
            if (cell == '.') cell = ' ';
        }
        EXPECT_EQ(shown, editing.shown);
        // Releases may stay queued after the Enter, but every key press must have been read.
        for (const InputEvent& left : s.console.events) EXPECT_FALSE(left.key_down) << "a key was left unread";
    }
}

// The character that filled the last column sent the cursor on to the next
// row at once; erasing it or stepping back over it goes back up to it, so
// the screen shows the line that is read.
TEST(WindowsLineEntry, StepsBackAcrossTheWrap) {
    // With ab shown in 5 columns, e fills the last column and wraps the cursor. The backspace goes
    // back up to erase it, leaving row 0 as abcd plus a blank and row 1 unwritten.
    Screen erasing(5, 3);
    erasing.show("ab");
    type(erasing.console, "cde\b\r");
    EXPECT_EQ(erasing.enter_line(), "cd\r\n");
    EXPECT_EQ(erasing.console.row_text(0), "abcd ");
    EXPECT_EQ(erasing.console.row_text(1), ".....");

    Screen moving(5, 3);
    moving.show("ab");
    type(moving.console, "cdef");
    // After f the cursor is at column 1 of row 1. The first Left steps onto f, and the second
    // crosses back to e in column 4 of row 0, which X overwrites.
    press(moving.console, scan_left);
    press(moving.console, scan_left);
    type(moving.console, "X\r");
    EXPECT_EQ(moving.enter_line(), "cdXf\r\n");
    EXPECT_EQ(moving.console.row_text(0), "abcdX");
    EXPECT_EQ(moving.console.row_text(1), "f....");
}

// In the top row there is no row above to step back to, even when the
// row the line began on has scrolled away: the cursor stays in the window.
TEST(WindowsLineEntry, StepsBackAcrossTheWrapNeverAboveTheTopRow) {
    // A one-row window scrolls on every wrap, so the row where the line began is gone. After e
    // wraps, the backspace and the Left must still stay in row 0.
    Screen s(5, 1);
    type(s.console, "abcde\bX");
    press(s.console, scan_left);
    type(s.console, "\r");
    EXPECT_EQ(s.enter_line(), "abcdX\r\n");
    EXPECT_EQ(s.console.cursor_set_outside, 0);
    EXPECT_EQ(s.console.cells_written_outside, 0);
}

TEST(WindowsLineEntry, KeepsAtMost254BytesAndEnterStillEnds) {
    Screen s(80, 5);
    type(s.console, std::string(260, 'x') + "\r");
    // Of 260 x's only 254 are stored, the extra keys are read and dropped, and Enter still appends
    // CR LF.
    EXPECT_EQ(s.enter_line(), std::string(254, 'x') + "\r\n");
}

TEST(WindowsLineEntry, KeyStateCarriesToTheNextLine) {
    Screen s(20, 3);
    type(s.console, "a\r");
    // The Right press stays queued past the first Enter and is read by the second entry, leaving b
    // unchanged.
    press(s.console, scan_right);  // typed ahead, taken by the next line entry
    type(s.console, "b\r");
    EXPECT_EQ(s.enter_line(), "a\r\n");
    EXPECT_EQ(s.enter_line(), "b\r\n");
    s.console.events.push_back(key_down(0, 56, windows::left_alt_held, alt_key));
    press(s.console, 76, windows::left_alt_held);  // keypad 5
    type(s.console, "\r");
    // The line ends empty, but the keypad 5 stays in the key state carried to the next enter_line.
    EXPECT_EQ(s.enter_line(), "\r\n") << "Enter while Alt is still held";
    press(s.console, 77, windows::left_alt_held);  // keypad 6: 56
    s.console.events.push_back(key_up(alt_key));
    type(s.console, "\r");
    // Keypad 6 and the Alt release complete 56, the byte of the digit 8.
    EXPECT_EQ(s.enter_line(), "8\r\n") << "the code begun on the line before";
}

}  // namespace
}  // namespace quorvane::testing_support
