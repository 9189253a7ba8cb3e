// The program on a real terminal whose window changes size, and a typed
// line that wraps at its right edge: what the screen shows is what the
// program holds.

#include <gtest/gtest.h>

#include <string>

#include "support/dialogue_texts.hpp"
#include "support/screen_rows.hpp"
#include "support/tmux_session.hpp"

namespace quorvane::testing_support {
namespace {

using TerminalWindow = TerminalTest;

const std::string points_line = "(1.00, 5.00) and (3.00, 9.00)" + std::string(dialogue_texts::points_line_end);

TEST_F(TerminalWindow, WidenedAndShrunkAtAPromptTheNextLinesWrapAtTheNewRightEdge) {
    TmuxSession session(40, 24);
    ASSERT_TRUE(session.wait_for_row(asked(form_question.substr(40))));
    session.resize(80, 24);
    // The points line now fits its row.
    answer(session, "p", asked(slope_question));
    answer(session, "y", first_x_asked);
    type_points(session, "1", "5", "3", "9");
    ASSERT_TRUE(session.wait_for_row(asked(try_again)));
    EXPECT_TRUE(session.wait_for_row(points_line)) << dump(session.screen());

    session.resize(40, 24);
    answer(session, "y", asked(form_question.substr(40)));
    answer(session, "p", asked(slope_question));
    // An answer typed past the new right edge wraps there, so erasing it
    // leaves nothing of it on the screen.
    const std::string typed(45, '7');
    session.type(typed);
    ASSERT_TRUE(session.wait_for_row(typed.substr(40))) << dump(session.screen());
    session.type(std::string(typed.size(), '\x7f'));
    EXPECT_TRUE(session.wait_until([&] {
        for (const std::string& row : session.screen()) {
            if (row.find('7') != std::string::npos) return false;
        }
        return true;
    })) << dump(session.screen());
    answer(session, "y", first_x_asked);
    type_points(session, "1", "5", "3", "9");
    ASSERT_TRUE(session.wait_for_row(asked(try_again)));
    EXPECT_TRUE(session.wait_for_row(points_line.substr(0, 40))) << dump(session.screen());
    EXPECT_TRUE(session.wait_for_row(points_line.substr(40))) << dump(session.screen());
}

TEST_F(TerminalWindow, AnAnswerWrappedAtTheRightEdgeErasedToNothingLeavesBothRowsBlank) {
    TmuxSession session(40, 24);
    ASSERT_TRUE(session.wait_for_row(asked(form_question.substr(40))));
    // The slope question ends its row: its answer begins in the first
    // column of the next row (row 7).
    answer(session, "p", asked(slope_question));
    const std::string typed = "12345678901234567890123456789012345678901234567890";
    session.type(typed);
    ASSERT_TRUE(session.wait_for_row(typed.substr(40))) << dump(session.screen());
    EXPECT_EQ(session.screen()[7], typed.substr(0, 40));
    // Home goes back across the wrap to the line's first cell; End to its
    // last.
    session.type("\x1b[H");
    EXPECT_TRUE(session.wait_until([&] { return session.cursor() == std::pair<int, int>{0, 7}; }));
    session.type("\x1b[F");
    EXPECT_TRUE(session.wait_until([&] { return session.cursor() == std::pair<int, int>{10, 8}; }));

    session.type(std::string(typed.size(), '\x7f'));
    EXPECT_TRUE(session.wait_until([&] {
        const Rows rows = session.screen();
        return rows[7].empty() && rows[8].empty() && session.cursor() == std::pair<int, int>{0, 7};
    })) << dump(session.screen());
    // Nothing is left of the line either: y alone answers the question.
    answer(session, "y", std::string(dialogue_texts::showing_slope));
}

}  // namespace
}  // namespace quorvane::testing_support
