/*
 * Tests three start-up decisions that need no terminal: finding a cursor position reply among
 * typed bytes, telling from the locale variables whether the character set is UTF-8, and telling
 * from the terminal type whether cursor control is used. Each test feeds fixed inputs straight to
 * the function and compares its result, so a case table shows the whole rule at a glance.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/posix/locale_character_set.hpp"
#include "console/posix/terminal_type.hpp"
#include "console/vt/cursor_report.hpp"

namespace quorvane::console::terminal {
namespace {

// Hands the string's bytes to find_cursor_reply as unsigned bytes with an int length, the form the
// reader uses.
CursorReply reply_in(const std::string& bytes) {
    return find_cursor_reply(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

TEST(CursorReport, IsFoundAmongTypedKeys) {
    // The arrow key's Esc [ A is not taken for the reply: the reply starts at offset 4 (y plus
    // three bytes) and Esc [ 1 2 ; 5 R is 7 bytes long.
    const CursorReply reply = reply_in("y\x1b[A\x1b[12;5R\r");
    ASSERT_EQ(reply.kind, CursorReply::Kind::complete);
    EXPECT_EQ(reply.row, 12);
    EXPECT_EQ(reply.column, 5);
    EXPECT_EQ(reply.offset, 4);
    EXPECT_EQ(reply.length, 7);
}

// Where the reply's bytes end decides what goes back to the keys.
TEST(CursorReport, AReplyIsDigitsAndSemicolonsUpToR) {
    struct Case {
        const char* bytes;
        CursorReply::Kind kind;
        int offset;
        int length;
    };
    // Offset and length mark how far the reply's bytes reach: a reply cut short keeps all 6 bytes,
    // a stray letter or a second Esc ends a broken reply before it (5 bytes), while one number or
    // three numbers before R take the R in (5 and 8). A reply starting with a semicolon, or
    // without Esc [, is no reply at all.
    const Case cases[] = {
        {"\x1b[12;5", CursorReply::Kind::unfinished, 0, 6},
        {"\x1b[12;a", CursorReply::Kind::broken, 0, 5},
        {"x\x1b[12;\x1b[A", CursorReply::Kind::broken, 1, 5},
        {"\x1b[12R", CursorReply::Kind::broken, 0, 5},
        {"\x1b[1;2;3R", CursorReply::Kind::broken, 0, 8},
        {"\x1b[1;2D", CursorReply::Kind::broken, 0, 5},
        {"\x1b[;5R", CursorReply::Kind::none, 0, 0},
        {"12;5R", CursorReply::Kind::none, 0, 0},
    };
    for (const Case& c : cases) {
        const CursorReply reply = reply_in(c.bytes);
        // The message starts one byte in, which skips the leading Esc in most cases.
        EXPECT_EQ(reply.kind, c.kind) << c.bytes + 1;
        // With no reply there is no position to compare.
        if (c.kind == CursorReply::Kind::none) continue;
        EXPECT_EQ(reply.offset, c.offset) << c.bytes + 1;
        EXPECT_EQ(reply.length, c.length) << c.bytes + 1;
    }
}

// The first of LC_ALL, LC_CTYPE and LANG that is set and not empty decides; the character set may
// be written UTF-8, utf8 or utf-8 and may be followed by a modifier such as @euro.
TEST(LocaleCharacterSet, TheFirstSetVariableDecides) {
    struct Case {
        const char* lc_all;
        const char* lc_ctype;
        const char* lang;
        bool utf8;
    };
    const Case cases[] = {
        {nullptr, nullptr, "en_US.UTF-8", true},
        {nullptr, nullptr, "C.utf8", true},
        {nullptr, "de_DE.UTF-8@euro", "C", true},
        {"", "", "fr_FR.utf-8", true},
        {"C", nullptr, "en_US.UTF-8", false},
        {nullptr, "en_US.ISO-8859-1", "en_US.UTF-8", false},
        {nullptr, nullptr, "POSIX", false},
        {nullptr, nullptr, "en_US.UTF-16", false},
        {nullptr, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        // A null variable prints as a dash so each failing case can be told apart.
        EXPECT_EQ(names_utf8_locale(c.lc_all, c.lc_ctype, c.lang), c.utf8)
            << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_ctype ? c.lc_ctype : "-") << " " << (c.lang ? c.lang : "-");
    }
}

// C, POSIX, a locale naming no character set and no locale at all leave UTF-8 open; only a
// deciding variable that names another set, as ISO-8859-1 or KOI8-R, rules it out.
TEST(LocaleCharacterSet, OnlyANamedCharacterSetOtherThanUtf8CountsAgainstUtf8) {
    EXPECT_FALSE(names_other_character_set(nullptr, nullptr, "C"));
    EXPECT_FALSE(names_other_character_set(nullptr, nullptr, "POSIX"));
    EXPECT_FALSE(names_other_character_set(nullptr, nullptr, nullptr));
    EXPECT_FALSE(names_other_character_set(nullptr, nullptr, "de_DE@euro"));
    EXPECT_FALSE(names_other_character_set(nullptr, "C.UTF-8", "en_US.ISO-8859-1"));
    EXPECT_TRUE(names_other_character_set(nullptr, nullptr, "en_US.ISO-8859-1"));
    EXPECT_TRUE(names_other_character_set("ru_RU.KOI8-R", nullptr, "C.UTF-8"));
}

TEST(TerminalType, DumbEmacsAndCons25AreNotDrivenWithCursorControl) {
    // The names must match whole: dumber still gets cursor control, as do an empty name and no
    // name.
    for (const char* type : {"dumb", "emacs", "cons25"}) EXPECT_FALSE(follows_cursor_control(type)) << type;
    for (const char* type : {"xterm-256color", "screen", "linux", "dumber", ""}) EXPECT_TRUE(follows_cursor_control(type)) << type;
    EXPECT_TRUE(follows_cursor_control(nullptr));
}

}  // namespace
}  // namespace quorvane::console::terminal
