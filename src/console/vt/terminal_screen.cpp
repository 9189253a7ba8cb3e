#include "console/vt/terminal_screen.hpp"

#include <algorithm>
#include <cstdio>

#include "console/vt/cell_glyph.hpp"
#include "streams/control_bytes.hpp"

// Output post-processing is off, so the terminal moves its cursor exactly
// as this model does; the bytes and sequences sent are listed with the
// terminal binding.

namespace quorvane::console::terminal {

namespace {

constexpr char home_and_blank_window[] = "\x1b[H\x1b[2J";
constexpr char one_row_up[] = "\x1b[A";
constexpr char blank_to_end_of_row[] = "\x1b[K";

}  // namespace

void TerminalScreen::next_row(ScreenOutput& output) {
    output.append(streams::line_feed);
    // The line feed on the bottom row has scrolled the terminal; the cursor
    // stays on that row.
    if (cursor_.row < window_.bottom) ++cursor_.row;
}

void TerminalScreen::write_byte(unsigned char byte, ScreenOutput& output) {
    switch (byte) {
        case streams::bell: return;
        case streams::backspace:
            if (cursor_.column > window_.left) {
                --cursor_.column;
                output.append(streams::backspace);
            }
            return;
        case streams::line_feed: next_row(output); return;
        case streams::carriage_return:
            cursor_.column = window_.left;
            output.append(streams::carriage_return);
            return;
        default: break;
    }
    const CellGlyph glyph = cell_glyph(byte, utf8_terminal_);
    output.append(glyph.bytes, glyph.length);
    ++cursor_.column;
    if (cursor_.column > window_.right) {
        cursor_.column = window_.left;
        output.append(streams::carriage_return);
        next_row(output);
    }
}

bool TerminalScreen::back_across_wrap(ScreenOutput& output, bool blank_the_cell) {
    if (cursor_.column != window_.left || cursor_.row <= window_.top) return false;
    output.append(one_row_up, sizeof one_row_up - 1);
    const int columns_to_the_right = window_.right - window_.left;
    // A count of 0 would mean 1 to the terminal.
    if (columns_to_the_right > 0) {
        char forward[16];
        const int length = std::snprintf(forward, sizeof forward, "\x1b[%dC", columns_to_the_right);
        output.append(forward, length);
    }
    // Erasing to the end of the row from the last column blanks just that
    // cell and, unlike a written blank, leaves the cursor on it.
    if (blank_the_cell) output.append(blank_to_end_of_row, sizeof blank_to_end_of_row - 1);
    --cursor_.row;
    cursor_.column = window_.right;
    return true;
}

void TerminalScreen::follow(Window window, Cursor cursor) {
    window_ = window;
    cursor_ = {std::clamp(cursor.column, window.left, window.right), std::clamp(cursor.row, window.top, window.bottom)};
}

void TerminalScreen::clear(ScreenOutput& output) {
    output.append(home_and_blank_window, sizeof home_and_blank_window - 1);
    cursor_ = {window_.left, window_.top};
}

}  // namespace quorvane::console::terminal
