/*
 * Tests how ShownLines follows the text sent to the screen and keeps the last finished line that
 * held text. Bytes go in through take in separate pieces, as successive displays would send them;
 * start_afresh drops a half-written line at a clear, and last_line_with_text reads the result.
 */
#include "console/shown_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quorvane::console {
namespace {

// Each piece is a separate take call, so a line or a line end may be split across calls.
void take_in_pieces(ShownLines& lines, const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) {
        lines.take(reinterpret_cast<const unsigned char*>(piece.data()), static_cast<int>(piece.size()));
    }
}

struct Case {
    const char* what;
    std::vector<std::string> pieces;
    std::string_view last_line;
};

TEST(ShownLines, KeepsTheLastLineThatHeldTextAcrossDisplays) {
    // An empty line does not replace the kept one, a line end split into \r and \n still ends one
    // line, and text without a line end is not yet a line, so with none finished the result is
    // empty.
    const Case cases[] = {
        {"an equation and the empty line that closes it", {"y = 2.00x  + 3.000\r\n", "\r\n"}, "y = 2.00x  + 3.000"},
        {"a line written piece by piece, a line end cut between two displays",
         {"y = 2.00x ", " + ", "3.000\r", "\n\r\n"},
         "y = 2.00x  + 3.000"},
        {"the later of two lines",
         {"The Equation:\r\n y - 5.00 = 2.0000 ( x - 1.00 )\r\n\r\n"},
         " y - 5.00 = 2.0000 ( x - 1.00 )"},
        {"an unfinished line is no line yet", {"x = 1.00\r\n\r\n", "Do you want to try again (y or n)? "}, "x = 1.00"},
        {"nothing finished", {"Quorvane"}, ""},
    };
    for (const Case& one : cases) {
        ShownLines lines;
        take_in_pieces(lines, one.pieces);
        EXPECT_EQ(lines.last_line_with_text(), one.last_line) << one.what;
    }
}

TEST(ShownLines, TextBeforeAClearDoesNotRunOnIntoTheNextLine) {
    ShownLines lines;
    // The prompt has no line end; without start_afresh it would stand in front of the title.
    take_in_pieces(lines, {"Do you want to try again (y or n)? "});
    lines.start_afresh();
    take_in_pieces(lines, {"Quorvane\r\n"});
    EXPECT_EQ(lines.last_line_with_text(), "Quorvane");
}

TEST(ShownLines, KeepsTheFrontOfALineLongerThanItsStorage) {
    ShownLines lines;
    const std::string long_line(ShownLines::longest_kept_line + 10, '7');
    take_in_pieces(lines, {long_line + "\r\n"});
    EXPECT_EQ(lines.last_line_with_text(), long_line.substr(0, ShownLines::longest_kept_line));
}

}  // namespace
}  // namespace quorvane::console
