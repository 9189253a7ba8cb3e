#pragma once

#include "console/vt/screen_output.hpp"

namespace quorvane::console::terminal {

// 1-based absolute columns and rows of the terminal window.
struct Window {
    int left;
    int top;
    int right;
    int bottom;
};

struct Cursor {
    int column;
    int row;

    friend bool operator==(const Cursor&, const Cursor&) = default;
};

// The window and the layer's own cursor, and the single-character write
// that moves it. The terminal's cursor is moved by the same bytes, so the
// two stand on the same cell between operations.
class TerminalScreen {
public:
    TerminalScreen(Window window, Cursor start, bool utf8_terminal)
        : window_(window), cursor_(start), utf8_terminal_(utf8_terminal) {}

    // Adds to the output what shows one byte at the cursor and moves the
    // cursor: a bell shows nothing, a backspace moves left unless in the
    // first column, a line feed moves down in the same column, a carriage
    // return goes to the first column, and every other byte fills one cell.
    // A cell filled in the last column sends the cursor at once to the first
    // column of the next row; a move below the bottom row scrolls the window
    // up one row.
    void write_byte(unsigned char byte, ScreenOutput& output);

    // Blanks the window; the cursor goes to its top-left cell.
    void clear(ScreenOutput& output);

    // From the first column, back to the last column of the row above, where
    // the cell that sent the cursor on at once stands; the cell is blanked
    // too when told. False in the top row, where there is no row above.
    bool back_across_wrap(ScreenOutput& output, bool blank_the_cell);

    // The window has another size, or the terminal's cursor stands elsewhere
    // than this model knows: both are taken as the terminal gives them, the
    // cursor moved inside the window.
    void follow(Window window, Cursor cursor);

    Cursor cursor() const { return cursor_; }
    Window window() const { return window_; }

private:
    void next_row(ScreenOutput& output);

    Window window_;
    Cursor cursor_;
    bool utf8_terminal_;
};

}  // namespace quorvane::console::terminal
