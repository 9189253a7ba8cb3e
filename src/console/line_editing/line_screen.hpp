#pragma once

#include "streams/control_bytes.hpp"

namespace quorvane::console::line_editing {

// The screen as the line editor sees it: a cursor in a window of rows,
// moved by the same single-character write that shows the conversation.
// The terminal implements it with escape sequences, the Windows console
// with its console services.
class LineScreen {
public:
    // Shows one byte at the cursor and moves the cursor: a bell shows
    // nothing, a backspace moves left unless in the first column, a line
    // feed moves down in the same column, a carriage return goes to the
    // first column, and every other byte fills one cell. A cell filled in
    // the last column sends the cursor at once to the first column of the
    // next row; a move below the bottom row scrolls the window up one row.
    virtual void write_character(unsigned char byte) = 0;

    virtual bool cursor_in_first_column() const = 0;

    // From the first column, back to the last column of the row above,
    // where the cell that sent the cursor on at once stands; the cell is
    // blanked too when told. False in the top row, where there is no row
    // above.
    virtual bool back_across_wrap(bool blank_the_cell) = 0;

protected:
    ~LineScreen() = default;
};

// True for the bytes the single-character write shows in a cell of their
// own, moving the cursor on: all but the bell, backspace, line feed and
// carriage return.
constexpr bool fills_a_cell(unsigned char byte) {
    return byte != streams::bell && byte != streams::backspace && byte != streams::line_feed &&
           byte != streams::carriage_return;
}

}  // namespace quorvane::console::line_editing
