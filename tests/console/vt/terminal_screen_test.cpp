/*
 * Tests TerminalScreen, which tracks a terminal window's cursor while emitting the bytes that show
 * each character. It also tests display, which empties a text stream through the screen, and
 * cell_glyph, which picks what a byte looks like in one cell. Most tests build a screen on a
 * window of 5 columns by 3 rows at a given cursor, write into a ScreenOutput, and then compare the
 * bytes produced and the cursor the screen reports.
 */
#include "console/vt/terminal_screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/vt/cell_glyph.hpp"
#include "console/vt/display.hpp"
#include "support/scripted_terminal.hpp"

namespace quorvane::console::terminal {
namespace {

// A window of 5 columns and 3 rows, as a terminal of that size sees it.
constexpr Window small_window{1, 1, 5, 3};

// What one run of write_byte produced, and where the screen's cursor ended.
struct Written {
    std::string bytes;
    Cursor cursor;
};

// A fresh screen for each call, so each case starts from its own cursor; the output is read back
// whole after the last byte.
Written write_bytes(const std::string& text, Cursor start, bool utf8_terminal = true) {
    TerminalScreen screen(small_window, start, utf8_terminal);
    ScreenOutput output;
    for (const char byte : text) screen.write_byte(static_cast<unsigned char>(byte), output);
    return {std::string(output.bytes(), output.size()), screen.cursor()};
}

TEST(SingleCharacterWrite, EachByteMovesTheCursorAsTheTerminalDoes) {
    struct Case {
        const char* what;
        std::string text;
        Cursor start;
        std::string bytes;
        Cursor cursor;
        bool utf8_terminal = true;
    };
    // Cursors are column then row. A cell filled in column 5 wraps at once with CR LF, and on row
    // 3 that same wrap scrolls, leaving the cursor on row 3; backspaces past column 1 emit
    // nothing.
    const Case cases[] = {
        {"printable bytes fill cells to the right", "ab", {2, 1}, "ab", {4, 1}},
        // The text exactly as wide as the window leaves the cursor on the
        // next row, so the line end after it leaves an empty row.
        {"the last column wraps at once", "abcde\r\n", {1, 1}, "abcde\r\n\r\n", {1, 3}},
        {"the bottom row scrolls on a wrap and the cursor stays on it", "e", {5, 3}, "e\r\n", {1, 3}},
        {"the bottom row scrolls on a line feed", "\n\n", {3, 2}, "\n\n", {3, 3}},
        {"line feed keeps the column", "\n", {4, 1}, "\n", {4, 2}},
        {"carriage return keeps the row", "\r", {4, 2}, "\r", {1, 2}},
        {"backspace stops at the first column", "\b\b\b", {3, 2}, "\b\b", {1, 2}},
        {"bell shows nothing", "\a", {2, 1}, "", {2, 1}},
        {"tab fills one cell", "\t", {2, 1}, "○", {3, 1}},
        {"tab fills one cell on a terminal that is not UTF-8", "\t", {2, 1}, "?", {3, 1}, false},
        {"a glyph of several bytes is still one cell", "abcd\xe9", {1, 1}, "abcdé\r\n", {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Written written = write_bytes(c.text, c.start, c.utf8_terminal);
        EXPECT_EQ(written.bytes, c.bytes);
        EXPECT_EQ(written.cursor, c.cursor);
    }
}

// Clearing homes the cursor before erasing the display, and the screen's own cursor follows to
// column 1 of row 1.
TEST(TerminalClearScreen, HomesTheCursorAndBlanksTheWindow) {
    TerminalScreen screen(small_window, {4, 3}, true);
    ScreenOutput output;
    screen.clear(output);
    EXPECT_EQ(std::string(output.bytes(), output.size()), "\x1b[H\x1b[2J");
    EXPECT_EQ(screen.cursor(), (Cursor{1, 1}));
}

TEST(StepBackAcrossTheWrap, GoesToTheLastColumnOfTheRowAboveOnlyFromTheFirstColumn) {
    struct Case {
        Window window;
        Cursor start;
        bool blank;
        bool stepped;
        const char* bytes;
        Cursor cursor;
    };
    // The step writes cursor up, then cursor forward by the column count minus one (4 in a
    // 5-column window), then erase to end of line only when blank is asked; from row 1, or from
    // any column but the first, it returns false and writes nothing.
    const Case cases[] = {
        {small_window, {1, 2}, true, true, "\x1b[A\x1b[4C\x1b[K", {5, 1}},
        {small_window, {1, 3}, false, true, "\x1b[A\x1b[4C", {5, 2}},
        {small_window, {1, 1}, true, false, "", {1, 1}},             // no row above
        {small_window, {2, 2}, true, false, "", {2, 2}},             // not the first column
        {{1, 1, 1, 3}, {1, 2}, true, true, "\x1b[A\x1b[K", {1, 1}},  // one column: no move right
    };
    for (const Case& c : cases) {
        TerminalScreen screen(c.window, c.start, true);
        ScreenOutput output;
        EXPECT_EQ(screen.back_across_wrap(output, c.blank), c.stepped) << c.bytes;
        EXPECT_EQ(std::string(output.bytes(), output.size()), c.bytes);
        EXPECT_EQ(screen.cursor(), c.cursor) << c.bytes;
    }
}

// Writing Quorvane\r\n in 5 columns: Quorv fills row 1 and wraps with CR LF, ane lands on row 2,
// and the stream's own CR LF moves the cursor to column 1 of row 3; all of it reaches the sink as
// one write, and the stream position returns to 0.
TEST(TerminalDisplay, ShowsTheBufferInOneWriteAndEmptiesIt) {
    TerminalScreen screen(small_window, {1, 1}, true);
    ScreenOutput output;
    testing_support::ScriptedBytes no_input({});
    testing_support::RecordingSink sink;
    TerminalIo io{no_input, sink, screen, output, true};
    streams::TextStream stream;
    const std::string text = "Quorvane\r\n";
    std::copy(text.begin(), text.end(), stream.buffer);
    stream.position = static_cast<int>(text.size());

    display(stream, io);

    EXPECT_EQ(sink.writes, (std::vector<std::string>{"Quorv\r\nane\r\n"}));
    EXPECT_EQ(stream.position, 0);
    EXPECT_EQ(screen.cursor(), (Cursor{1, 3}));
}

// Copies the glyph's bytes, up to its length, into a string so that a multi-byte glyph compares as
// text.
std::string glyph_text(unsigned char byte, bool utf8_terminal) {
    const CellGlyph glyph = cell_glyph(byte, utf8_terminal);
    return std::string(glyph.bytes, static_cast<std::size_t>(glyph.length));
}

// On a UTF-8 terminal, bytes 1 to 31 and 127 each get a visible symbol, while byte 0 is a plain
// space.
TEST(CellGlyphs, ControlBytesShowAsThePcGlyphs) {
    std::string glyphs;
    for (unsigned char byte = 1; byte < 32; ++byte) glyphs += glyph_text(byte, true);
    EXPECT_EQ(glyphs, "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼");
    EXPECT_EQ(glyph_text(127, true), "⌂");
    EXPECT_EQ(glyph_text(0, true), " ");
}

// Assigned upper bytes show as their code page 1252 character; the unassigned 0x81, 0x8D, 0x8F,
// 0x90 and 0x9D all share one three-byte glyph, and 0xA0 gets a two-byte one.
TEST(CellGlyphs, UpperBytesShowAsCodePage1252) {
    const std::pair<unsigned char, const char*> cases[] = {
        {0x80, "€"},
        {0x81, "\xef\xbf\xbd"},
        {0x8A, "Š"},
        {0x8D, "\xef\xbf\xbd"},
        {0x8F, "\xef\xbf\xbd"},
        {0x90, "\xef\xbf\xbd"},
        {0x93, "“"},
        {0x9D, "\xef\xbf\xbd"},
        {0x9F, "Ÿ"},
        {0xA0, "\xc2\xa0"},
        {0xA3, "£"},
        {0xE9, "é"},
        {0xFF, "ÿ"},
    };
    for (const auto& [byte, glyph] : cases) EXPECT_EQ(glyph_text(byte, true), glyph) << int{byte};
}

// Without UTF-8, the control bytes, DEL and upper bytes checked here show as a question mark,
// while printable ASCII shows as itself.
TEST(CellGlyphs, AnEightBitTerminalGetsAsciiOnly) {
    for (const unsigned char byte : {0, 1, 27, 127, 128, 233, 255})
        EXPECT_EQ(glyph_text(byte, false), "?") << int{byte};
    EXPECT_EQ(glyph_text('A', false), "A");
    EXPECT_EQ(glyph_text('~', false), "~");
}

}  // namespace
}  // namespace quorvane::console::terminal
