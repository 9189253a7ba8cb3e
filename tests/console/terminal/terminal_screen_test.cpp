/*
 * Tests TerminalScreen, which follows the cursor in a small window while it passes bytes to a
 * ScreenOutput and adds the line ends, scrolls and glyphs the terminal needs. Cursor positions are
 * column then row, from 1. write_bytes runs one byte at a time from a chosen start; clear,
 * back_across_wrap and display are checked by the bytes they emit and the cursor they leave, and
 * cell_glyph by the glyph each byte becomes on a UTF-8 or an eight-bit terminal.
 */
#include "console/terminal/terminal_screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/terminal/cell_glyph.hpp"
#include "console/terminal/display.hpp"
#include "support/scripted_terminal.hpp"

namespace quorvane::console::terminal {
namespace {

// A window of 5 columns and 3 rows, as a terminal of that size sees it.
constexpr Window small_window{1, 1, 5, 3};

// The bytes a run sent to the terminal and where it left the cursor.
struct Written {
    std::string bytes;
    Cursor cursor;
};

// Each call builds a fresh screen, so no state carries over between cases.
Written write_bytes(const std::string& text, Cursor start, bool utf8_terminal = true) {
    TerminalScreen screen(small_window, start, utf8_terminal);
    ScreenOutput output;
    for (const char byte : text) screen.write_byte(static_cast<unsigned char>(byte), output);
    return {std::string(output.bytes(), output.size()), screen.cursor()};
}

TEST(SingleCharacterWrite, PrintableBytesFillCellsToTheRight) {
    const Written written = write_bytes("ab", {2, 1});
    EXPECT_EQ(written.bytes, "ab");
    EXPECT_EQ(written.cursor, (Cursor{4, 1}));
}

TEST(SingleCharacterWrite, TheLastColumnWrapsAtOnce) {
    // The text exactly as wide as the window leaves the cursor on the next
    // row, so the line end after it leaves an empty row.
    const Written written = write_bytes("abcde\r\n", {1, 1});
    // The fifth letter brings its own \r\n, and the typed \r\n follows, which ends on row 3.
    EXPECT_EQ(written.bytes, "abcde\r\n\r\n");
    EXPECT_EQ(written.cursor, (Cursor{1, 3}));
}

TEST(SingleCharacterWrite, TheBottomRowScrollsAndTheCursorStaysOnIt) {
    // From the bottom-right cell the wrap scrolls the window, so the cursor goes to column 1 of
    // the same bottom row.
    const Written wrapped = write_bytes("e", {5, 3});
    EXPECT_EQ(wrapped.bytes, "e\r\n");
    EXPECT_EQ(wrapped.cursor, (Cursor{1, 3}));

    // The first line feed goes from row 2 to row 3 and the second scrolls, keeping column 3 on row
    // 3.
    const Written fed = write_bytes("\n\n", {3, 2});
    EXPECT_EQ(fed.bytes, "\n\n");
    EXPECT_EQ(fed.cursor, (Cursor{3, 3}));
}

TEST(SingleCharacterWrite, LineFeedKeepsTheColumnAndCarriageReturnKeepsTheRow) {
    EXPECT_EQ(write_bytes("\n", {4, 1}).cursor, (Cursor{4, 2}));
    EXPECT_EQ(write_bytes("\r", {4, 2}).cursor, (Cursor{1, 2}));
}

TEST(SingleCharacterWrite, BackspaceStopsAtTheFirstColumn) {
    const Written written = write_bytes("\b\b\b", {3, 2});
    // From column 3 only two backspaces can move, so the third is not sent.
    EXPECT_EQ(written.bytes, "\b\b");
    EXPECT_EQ(written.cursor, (Cursor{1, 2}));
}

TEST(SingleCharacterWrite, BellShowsNothingAndTabFillsOneCell) {
    const Written bell_written = write_bytes("\a", {2, 1});
    EXPECT_EQ(bell_written.bytes, "");
    EXPECT_EQ(bell_written.cursor, (Cursor{2, 1}));

    const Written tab = write_bytes("\t", {2, 1});
    // A tab is not sent as a tab but as its glyph, one cell wide; an eight-bit terminal gets a
    // question mark instead.
    EXPECT_EQ(tab.bytes, "○");
    EXPECT_EQ(tab.cursor, (Cursor{3, 1}));
    EXPECT_EQ(write_bytes("\t", {2, 1}, false).bytes, "?");
}

TEST(SingleCharacterWrite, AGlyphOfSeveralBytesIsStillOneCell) {
    // The byte 0xE9 goes out as two UTF-8 bytes yet fills one cell, the fifth, so the wrap follows
    // it.
    const Written written = write_bytes("abcd\xe9", {1, 1});
    EXPECT_EQ(written.bytes, "abcdé\r\n");
    EXPECT_EQ(written.cursor, (Cursor{1, 2}));
}

TEST(TerminalClearScreen, HomesTheCursorAndBlanksTheWindow) {
    TerminalScreen screen(small_window, {4, 3}, true);
    ScreenOutput output;
    screen.clear(output);
    // Home comes before the erase, and the cursor is then taken as column 1, row 1.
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
    // From column 1 below the top row the cursor goes up and right to the last column, with Esc [
    // K added only when blank is asked; in a one-column window there is nothing to move right.
    const Case cases[] = {
        {small_window, {1, 2}, true, true, "\x1b[A\x1b[4C\x1b[K", {5, 1}},
        {small_window, {1, 3}, false, true, "\x1b[A\x1b[4C", {5, 2}},
        {small_window, {1, 1}, true, false, "", {1, 1}},  // no row above
        {small_window, {2, 2}, true, false, "", {2, 2}},  // not the first column
        {{1, 1, 1, 3}, {1, 2}, true, true, "\x1b[A\x1b[K", {1, 1}},  // one column: no move right
    };
    for (const Case& c : cases) {
        TerminalScreen screen(c.window, c.start, true);
        ScreenOutput output;
        // The case's bytes label the failure, as none of them repeats.
        EXPECT_EQ(screen.back_across_wrap(output, c.blank), c.stepped) << c.bytes;
        EXPECT_EQ(std::string(output.bytes(), output.size()), c.bytes);
        EXPECT_EQ(screen.cursor(), c.cursor) << c.bytes;
    }
}

TEST(TerminalDisplay, ShowsTheBufferInOneWriteAndEmptiesIt) {
    TerminalScreen screen(small_window, {1, 1}, true);
    ScreenOutput output;
    // No typed input is needed, since display only writes.
    testing_support::ScriptedBytes no_input({});
    testing_support::RecordingSink sink;
    TerminalIo io{no_input, sink, screen, output, true};
    streams::TextStream stream;
    const std::string text = "Quorvane\r\n";
    std::copy(text.begin(), text.end(), stream.buffer);
    stream.position = static_cast<int>(text.size());

    display(stream, io);

    // The 10 buffered bytes go out in one write, with the screen's own \r\n added after Quorv
    // where the 5-column row wraps, and the cursor ends on row 3.
    EXPECT_EQ(sink.writes, (std::vector<std::string>{"Quorv\r\nane\r\n"}));
    // The buffer is emptied, so the next text starts at its front.
    EXPECT_EQ(stream.position, 0);
    EXPECT_EQ(screen.cursor(), (Cursor{1, 3}));
}

// Copies the glyph's bytes by its length, as a glyph may be several bytes.
std::string glyph_text(unsigned char byte, bool utf8_terminal) {
    const CellGlyph glyph = cell_glyph(byte, utf8_terminal);
    return std::string(glyph.bytes, static_cast<std::size_t>(glyph.length));
}

TEST(CellGlyphs, ControlBytesShowAsThePcGlyphs) {
    std::string glyphs;
    // Bytes 1 to 31 each become one PC glyph, joined here in order so one comparison checks all of
    // them.
    for (unsigned char byte = 1; byte < 32; ++byte) glyphs += glyph_text(byte, true);
    EXPECT_EQ(glyphs, "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼");
    EXPECT_EQ(glyph_text(127, true), "⌂");
    EXPECT_EQ(glyph_text(0, true), " ");
}

TEST(CellGlyphs, UpperBytesShowAsCodePage1252) {
    // Slots that code page 1252 leaves empty, as 0x81, 0x8D, 0x8F, 0x90 and 0x9D, all give the
    // same three-byte sequence, and 0xA0 gives a two-byte one.
    const std::pair<unsigned char, const char*> cases[] = {
        {0x80, "€"}, {0x81, "\xef\xbf\xbd"}, {0x8A, "Š"}, {0x8D, "\xef\xbf\xbd"}, {0x8F, "\xef\xbf\xbd"},
        {0x90, "\xef\xbf\xbd"}, {0x93, "“"}, {0x9D, "\xef\xbf\xbd"}, {0x9F, "Ÿ"}, {0xA0, "\xc2\xa0"},
        {0xA3, "£"}, {0xE9, "é"}, {0xFF, "ÿ"},
    };
    for (const auto& [byte, glyph] : cases) EXPECT_EQ(glyph_text(byte, true), glyph) << int{byte};
}

TEST(CellGlyphs, AnEightBitTerminalGetsAsciiOnly) {
    // On an eight-bit terminal every byte outside printable ASCII checked here, controls and upper
    // bytes alike, shows as a question mark, while A and ~ stay as they are.
    for (const unsigned char byte : {0, 1, 27, 127, 128, 233, 255}) EXPECT_EQ(glyph_text(byte, false), "?") << int{byte};
    EXPECT_EQ(glyph_text('A', false), "A");
    EXPECT_EQ(glyph_text('~', false), "~");
}

}  // namespace
}  // namespace quorvane::console::terminal
