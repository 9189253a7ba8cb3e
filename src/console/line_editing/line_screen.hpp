#pragma once

#include <concepts>

#include "streams/control_bytes.hpp"

namespace quorvane::console::line_editing {

// The screen as the line editor sees it: a cursor in a window of rows,
// moved by the same single-character write that shows the conversation.
// The terminal implements it with escape sequences, the Windows console
// with its console services; the editor is built for each, so a key's echo
// costs no call through a table of its own.
//
// write_character(byte): shows one byte at the cursor and moves the cursor:
//   a bell shows nothing, a backspace moves left unless in the first
//   column, a line feed moves down in the same column, a carriage return
//   goes to the first column, and every other byte fills one cell. A cell
//   filled in the last column sends the cursor at once to the first column
//   of the next row; a move below the bottom row scrolls the window up one
//   row.
// cursor_in_first_column(): whether the cursor stands in the window's first
//   column.
// back_across_wrap(blank_the_cell): from the first column, back to the last
//   column of the row above, where the cell that sent the cursor on at once
//   stands; the cell is blanked too when told. False in the top row, where
//   there is no row above.
template <typename Screen>
concept LineScreen = requires(Screen& screen, const Screen& shown, unsigned char byte, bool blank_the_cell) {
    screen.write_character(byte);
    { shown.cursor_in_first_column() } -> std::same_as<bool>;
    { screen.back_across_wrap(blank_the_cell) } -> std::same_as<bool>;
};

// True for the bytes the single-character write shows in a cell of their
// own, moving the cursor on: all but the bell, backspace, line feed and
// carriage return.
constexpr bool fills_a_cell(unsigned char byte) {
    return byte != streams::bell && byte != streams::backspace && byte != streams::line_feed &&
           byte != streams::carriage_return;
}

}  // namespace quorvane::console::line_editing
