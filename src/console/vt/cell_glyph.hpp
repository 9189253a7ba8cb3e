#pragma once

namespace quorvane::console::terminal {

// What the terminal is sent to show one byte in one cell: the UTF-8 form of
// its character on a UTF-8 terminal, ASCII elsewhere. Never more than three
// bytes, and always exactly one cell wide.
struct CellGlyph {
    static constexpr int longest = 3;
    char bytes[longest];
    int length;
};

// Printable ASCII shows as itself. On a UTF-8 terminal byte 0 is a blank,
// the other control bytes (1 to 31, 127) show as the PC's glyphs for them,
// and bytes 128 to 255 as their characters of code page 1252 (U+FFFD where
// it has none). On any other terminal every byte that is not printable
// ASCII shows as '?'.
CellGlyph cell_glyph(unsigned char byte, bool utf8_terminal);

}  // namespace quorvane::console::terminal
