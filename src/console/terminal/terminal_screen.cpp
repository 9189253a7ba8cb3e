#include "console/terminal/terminal_screen.hpp"

#include "console/terminal/cell_glyph.hpp"
#include "streams/control_bytes.hpp"

// Output post-processing is off, so the terminal moves its cursor exactly
// as this model does; the bytes and sequences sent are listed with the
// terminal binding.

namespace quorvane::console::terminal {

namespace {

constexpr char home_and_blank_window[] = "\x1b[H\x1b[2J";

}  // namespace

void TerminalScreen::next_row(ScreenOutput& output) {
    output.append('\n');
    // The line feed on the bottom row has scrolled the terminal; the cursor
    // stays on that row.
    if (cursor_.row < window_.bottom) ++cursor_.row;
}

void TerminalScreen::write_byte(unsigned char byte, ScreenOutput& output) {
    switch (byte) {
        case streams::bell:
            return;
        case streams::backspace:
            if (cursor_.column > window_.left) {
                --cursor_.column;
                output.append('\b');
            }
            return;
        case streams::line_feed:
            next_row(output);
            return;
        case streams::carriage_return:
            cursor_.column = window_.left;
            output.append('\r');
            return;
        default:
            break;
    }
    const CellGlyph glyph = cell_glyph(byte, utf8_terminal_);
    output.append(glyph.bytes, glyph.length);
    ++cursor_.column;
    if (cursor_.column > window_.right) {
        cursor_.column = window_.left;
        output.append('\r');
        next_row(output);
    }
}

void TerminalScreen::clear(ScreenOutput& output) {
    output.append(home_and_blank_window, sizeof home_and_blank_window - 1);
    cursor_ = {window_.left, window_.top};
}

}  // namespace quorvane::console::terminal
