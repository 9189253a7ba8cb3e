/*
 * Drives LineEditor against a fake screen whose cursor moves as a real console's does, so edits
 * can be checked cell by cell. keys turns a script into key codes, and Typing feeds them one by
 * one to act and records whether Enter ended the line. Each test then reads the stream's buffer,
 * the screen's rows and the cursor.
 */
#include "console/line_editing/line_editor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The editing rules, once, for every console: each case types keys into
// the editor over a screen of cells and checks the line it holds, what the
// screen shows and where the cursor stands.

namespace quorvane::console::line_editing {
namespace {

// A window of cells with a cursor, moved by the single-character write as
// every console's screen moves it; rows and columns from 0.
class FakeLineScreen {
public:
    // Every cell starts as '.', so a cell the editor never touched reads differently from one it
    // blanked with a space.
    FakeLineScreen(int columns, int rows) : columns_(columns), rows_(rows), cells_(rows, std::string(columns, '.')) {}

    void write_character(unsigned char byte) {
        // Backspace stops at column 0 and never climbs a row; stepping back up across a wrap is
        // left to back_across_wrap.
        if (byte == streams::backspace) {
            if (column > 0) --column;
        } else if (byte == streams::line_feed) {
            ++row;
        } else if (byte == streams::carriage_return) {
            column = 0;
        } else if (fills_a_cell(byte)) {
            cells_[row][column] = static_cast<char>(byte);
            ++column;
        }
        // A byte in the last column wraps the cursor at once, before any next byte: after five
        // bytes in 5 columns the cursor stands at row 1, column 0.
        if (column == columns_) {
            column = 0;
            ++row;
        }
        // Scrolling drops the top row and adds a blank one at the bottom, keeping the cursor on
        // the last row.
        if (row == rows_) {
            cells_.erase(cells_.begin());
            cells_.push_back(std::string(columns_, '.'));
            --row;
        }
    }
    bool cursor_in_first_column() const { return column == 0; }
    // Works only from column 0 below the top row: it moves to the last column of the row above and
    // may blank it. Otherwise it returns false, so the caller knows no step was taken.
    bool back_across_wrap(bool blank_the_cell) {
        if (column != 0 || row == 0) return false;
        --row;
        column = columns_ - 1;
        if (blank_the_cell) cells_[row][column] = ' ';
        return true;
    }

    std::string row_text(int index) const { return cells_[index]; }

    // Public so a test can put the cursor where a console would have left it before typing starts.
    int column = 0;
    int row = 0;

private:
    int columns_;
    int rows_;
    std::vector<std::string> cells_;
};

// Keys as text: each character typed, and the special keys by name in
// braces.
std::vector<KeyCode> keys(const std::string& script) {
    struct Named {
        const char* name;
        KeyCode key;
    };
    const Named named[] = {
        {"{left}", special_key(scan_left)},
        {"{right}", special_key(scan_right)},
        {"{home}", special_key(scan_home)},
        {"{end}", special_key(scan_end)},
        {"{keypad /}", special_key(scan_keypad_slash)},
        {"{up}", special_key(72)},
        {"{f1}", special_key(59)},
    };
    std::vector<KeyCode> result;
    // At each position the names are tried in table order; text that starts no name is typed as
    // one byte, so a lone '{' is a key too.
    for (std::size_t at = 0; at < script.size();) {
        bool found = false;
        for (const Named& entry : named) {
            const std::string name = entry.name;
            if (script.compare(at, name.size(), name) == 0) {
                result.push_back(entry.key);
                at += name.size();
                found = true;
                break;
            }
        }
        if (!found) result.push_back(typed(static_cast<unsigned char>(script[at++])));
    }
    return result;
}

struct Typing {
    FakeLineScreen screen;
    streams::TextStream stream;
    // Declared after screen and stream, so both exist before the editor is built over them.
    LineEditor<FakeLineScreen> editor{stream, screen};
    bool finished = false;

    Typing(int columns, int rows) : screen(columns, rows) {}

    void type(const std::string& script) {
        for (const KeyCode key : keys(script)) {
            // ASSERT returns only from this call; it flags any script that types on after Enter
            // ended the line.
            ASSERT_FALSE(finished) << "a key after Enter";
            finished = editor.act(key);
        }
    }
    std::string line() const { return std::string(reinterpret_cast<const char*>(stream.buffer), stream.end); }
};

// A byte that filled the last column sent the cursor on to the next row at
// once: stepping back over it goes up to that column, on every console (the
// cases in a window of 5 columns).
TEST(LineEditor, EachKeyDoesWhatTheTableSays) {
    struct Case {
        const char* what;
        int columns;
        const char* script;
        const char* line;
        const char* top_row;
        int cursor_row;
        int cursor_column;
    };
    // Trace of the last case: in 5 columns "abcdef" fills row 0 and puts f at row 1, column 0. Two
    // Lefts reach e at row 0, column 4 across the wrap, and X overwrites it, wrapping the cursor
    // back to row 1, column 0.
    const Case cases[] = {
        {"typing", 10, "abc", "abc", "abc.......", 0, 3},
        {"typing overwrites at the position", 10, "abc{left}{left}X", "aXc", "aXc.......", 0, 2},
        {"Backspace erases at the end", 10, "abc\b", "ab", "ab .......", 0, 2},
        {"Ctrl+S is Backspace", 10, "abc\x13", "ab", "ab .......", 0, 2},
        {"Backspace away from the end does nothing", 10, "abc{left}\b", "abc", "abc.......", 0, 2},
        {"Backspace on an empty line does nothing", 10, "\b", "", "..........", 0, 0},
        {"Esc erases the whole line from anywhere", 10, "abc{home}\x1b", "", "   .......", 0, 0},
        {"Ctrl+Y is Esc", 10, "abc{left}\x19", "", "   .......", 0, 0},
        {"Ctrl+Z does nothing", 10,
         "a\x1a"
         "b",
         "ab", "ab........", 0, 2},
        {"Home goes to the start", 10, "abc{home}X", "Xbc", "Xbc.......", 0, 1},
        {"End goes to the end", 10, "abc{home}{end}d", "abcd", "abcd......", 0, 4},
        {"Right stops at the end", 10, "ab{right}c", "abc", "abc.......", 0, 3},
        {"Left stops at the start", 10, "{left}a", "a", "a.........", 0, 1},
        {"the keypad's slash types a slash", 10, "1{keypad /}2", "1/2", "1/2.......", 0, 3},
        {"other special keys do nothing", 10, "a{up}{f1}b", "ab", "ab........", 0, 2},
        {"any other typed byte is stored, a control byte too", 10, "a\x01", "a\x01", "a\x01........", 0, 2},
        {"Backspace erases the byte in the last column", 5, "abcde\b", "abcd", "abcd ", 0, 4},
        {"and goes on erasing on that row", 5, "abcde\b\b", "abc", "abc  ", 0, 3},
        {"Left goes onto it", 5, "abcdef{left}{left}", "abcdef", "abcde", 0, 4},
        {"Esc erases both rows", 5, "abcdefg\x1b", "", "     ", 0, 0},
        {"typing after Left overwrites it", 5, "abcdef{left}{left}X", "abcdXf", "abcdX", 1, 0},
    };
    for (const Case& c : cases) {
        // Three rows, so no case here scrolls the top row away.
        Typing typing(c.columns, 3);
        typing.type(c.script);
        EXPECT_EQ(typing.line(), c.line) << c.what;
        EXPECT_EQ(typing.screen.row_text(0), c.top_row) << c.what;
        EXPECT_EQ(typing.screen.row, c.cursor_row) << c.what;
        EXPECT_EQ(typing.screen.column, c.cursor_column) << c.what;
        EXPECT_FALSE(typing.finished) << c.what;
    }
}

// Enter in mid-line still ends the whole line with CR LF, moves the cursor to the next row's start
// and sets the position back to 0 for reading.
TEST(LineEditor, EnterEchoesALineEndAndLeavesTheLineWithCrLf) {
    Typing typing(10, 3);
    typing.type("ab{left}\r");
    EXPECT_TRUE(typing.finished);
    EXPECT_EQ(typing.line(), "ab\r\n");
    EXPECT_EQ(typing.stream.position, 0);
    EXPECT_EQ(typing.screen.row, 1);
    EXPECT_EQ(typing.screen.column, 0);
}

// Of 300 bytes only the first 254 are kept; erasing one makes room for exactly one more, a control
// byte here.
TEST(LineEditor, TheLineHoldsAt254Bytes) {
    Typing typing(80, 5);
    typing.type(std::string(300, 'x'));
    EXPECT_EQ(typing.line(), std::string(254, 'x'));
    typing.type("\b\x01");
    EXPECT_EQ(typing.line(), std::string(253, 'x') + "\x01") << "room again after an erase";
}

TEST(LineEditor, InTheTopRowThereIsNoRowToStepBackTo) {
    Typing typing(5, 3);
    typing.screen.row = 0;
    typing.screen.column = 0;
    typing.type("a{left}");
    EXPECT_EQ(typing.screen.column, 0);
    // Home from column 0 stays put; Esc blanks the a, leaving a space where a dot was.
    typing.type("{home}\x1b");
    EXPECT_EQ(typing.screen.row_text(0), " ....");
}

TEST(LineEditor, WritesTheTypedPartAgainAndPutsTheCursorBackAtThePosition) {
    Typing typing(5, 4);
    typing.type("abcdef{left}{left}{left}");
    typing.screen.row = 2;
    typing.screen.column = 0;
    // Three Lefts leave the position at 3. Rewriting from row 2, column 0 lays abcde, then f on
    // the next row, and returns the cursor to column 3, where d stands.
    typing.editor.write_typed_part_again();
    EXPECT_EQ(typing.screen.row_text(2), "abcde");
    EXPECT_EQ(typing.screen.row_text(3), "f....");
    EXPECT_EQ(typing.screen.row, 2);
    EXPECT_EQ(typing.screen.column, 3);
    typing.type("X");
    EXPECT_EQ(typing.line(), "abcXef");
}

}  // namespace
}  // namespace quorvane::console::line_editing
