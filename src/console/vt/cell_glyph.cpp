/*
 * Chooses the bytes that show one program byte in a single terminal cell. Printable ASCII passes
 * unchanged. On a UTF-8 terminal, control bytes take fixed glyph strings, and high bytes go
 * through the code page mapping and then the UTF-8 encoder.
 */
#include "console/vt/cell_glyph.hpp"

#include <cstring>

#include "console/vt/code_page_1252.hpp"
#include "console/vt/utf8.hpp"
#include "streams/control_bytes.hpp"

namespace quorvane::console::terminal {

namespace {

// The glyphs the PC character set shows for the control bytes 0 to 31; 0 is
// a blank cell.
constexpr const char* control_glyphs[32] = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
};
constexpr const char* delete_glyph = "⌂";
constexpr char32_t replacement_character = 0xFFFD;

constexpr unsigned char first_printable = 32;

CellGlyph glyph_of_text(const char* text) {
    CellGlyph glyph{};
    // Only the string's bytes are copied, without its terminating zero; each table entry fits the
    // three-byte array.
    glyph.length = static_cast<int>(std::strlen(text));
    std::memcpy(glyph.bytes, text, static_cast<std::size_t>(glyph.length));
    return glyph;
}

CellGlyph glyph_of_character(char32_t character) {
    CellGlyph glyph{};
    glyph.length = encode_utf8(character, glyph.bytes);
    return glyph;
}

}  // namespace

CellGlyph cell_glyph(unsigned char byte, bool utf8_terminal) {
    // Example: 'A' (65) lies in 32 to 126 and is sent as the single byte 65 on either kind of
    // terminal.
    if (byte >= first_printable && byte < streams::delete_byte) return {{static_cast<char>(byte)}, 1};
    if (!utf8_terminal) return {{'?'}, 1};
    if (byte < first_printable) return glyph_of_text(control_glyphs[byte]);
    if (byte == streams::delete_byte) return glyph_of_text(delete_glyph);
    return glyph_of_character(character_of_byte(byte).value_or(replacement_character));
}

}  // namespace quorvane::console::terminal
