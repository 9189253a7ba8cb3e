/*
 * Checks find_cursor_reply, which scans a span of bytes for a cursor-position reply and reports
 * its kind, the offset where it starts and how many bytes it covers, plus the row and column of a
 * complete reply.
 */
#include "console/vt/cursor_report.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::console::terminal {
namespace {

CursorReply reply_in(const std::string& bytes) {
    // Passes the string's bytes as unsigned chars and its size as an int, the form
    // find_cursor_reply takes.
    return find_cursor_reply(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

TEST(CursorReport, IsFoundAmongTypedKeys) {
    const CursorReply reply = reply_in("y\x1b[A\x1b[12;5R\r");
    ASSERT_EQ(reply.kind, CursorReply::Kind::complete);
    EXPECT_EQ(reply.row, 12);
    EXPECT_EQ(reply.column, 5);
    // Offset 4 skips the y and the three bytes of ESC [ A before the reply; length 7 counts ESC,
    // [, 1, 2, ;, 5 and R, so the trailing CR lies outside it.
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
    // The lengths show which byte closes a reply: a final R after the wrong numbers (one number,
    // three, an empty column) is counted, while a foreign byte such as a, D or a new ESC is left
    // out; an unfinished reply spans all the input.
    const Case cases[] = {
        {"\x1b[12;5", CursorReply::Kind::unfinished, 0, 6},
        {"\x1b[12;a", CursorReply::Kind::broken, 0, 5},
        {"x\x1b[12;\x1b[A", CursorReply::Kind::broken, 1, 5},
        {"\x1b[12R", CursorReply::Kind::broken, 0, 5},
        {"\x1b[1;2;3R", CursorReply::Kind::broken, 0, 8},
        {"\x1b[1;2D", CursorReply::Kind::broken, 0, 5},
        {"\x1b[7;R", CursorReply::Kind::broken, 0, 5},
        {"\x1b[;5R", CursorReply::Kind::none, 0, 0},
        {"12;5R", CursorReply::Kind::none, 0, 0},
    };
    for (const Case& c : cases) {
        const CursorReply reply = reply_in(c.bytes);
        // Printing from the second byte keeps the leading ESC out of the failure message.
        EXPECT_EQ(reply.kind, c.kind) << c.bytes + 1;
        if (c.kind == CursorReply::Kind::none) continue;
        EXPECT_EQ(reply.offset, c.offset) << c.bytes + 1;
        EXPECT_EQ(reply.length, c.length) << c.bytes + 1;
    }
}

}  // namespace
}  // namespace quorvane::console::terminal
