// The program on terminals other than the usual UTF-8 one under a UTF-8
// locale: a terminal without cursor control, and a UTF-8 terminal under
// the C locale.

#include <gtest/gtest.h>

#include <string>

#include "support/dialogue_texts.hpp"
#include "support/screen_rows.hpp"
#include "support/tmux_session.hpp"

namespace quorvane::testing_support {
namespace {

using TerminalKinds = TerminalTest;

int rows_showing(TmuxSession& session, const std::string& text) {
    int count = 0;
    for (const std::string& row : session.screen()) count += row == text ? 1 : 0;
    return count;
}

TEST_F(TerminalKinds, ADumbTerminalGetsNoEscapeSequenceAndTheKernelsLineEditing) {
    PaneSetup setup;
    setup.environment = "TERM=dumb LC_ALL= LC_CTYPE= LANG=C.UTF-8";
    setup.record_output = true;
    TmuxSession session(80, 24, setup);
    ASSERT_TRUE(session.wait_for_row(asked(form_question)));
    // The kernel echoes and edits: its erase takes the 8 back before Enter.
    session.type("y\r");
    ASSERT_TRUE(session.wait_for_row(form_question + "y"));
    answer(session, "18\x7f", first_y_asked);
    answer(session, "5", second_x_asked);
    answer(session, "3", second_y_asked);
    answer(session, "9", asked(try_again));
    EXPECT_TRUE(session.wait_for_row("Enter first 'x' 1"));
    EXPECT_TRUE(session.wait_for_row("y = 2.00x  + 3.000"));
    // The clear writes nothing: the next banner follows on the next row.
    session.type("y\r");
    ASSERT_TRUE(session.wait_until([&] { return rows_showing(session, std::string(dialogue_texts::title)) == 2; }));
    ASSERT_TRUE(session.wait_for_row(asked(form_question)));
    answer(session, "n", asked(try_again));
    answer(session, "n", credits);
    session.type("\r");
    EXPECT_EQ(session.exit_status(), 0);
    EXPECT_EQ(session.terminal_state_after(), session.terminal_state_before());

    const std::string written = session.raw_output();
    EXPECT_NE(written.find("y = 2.00x  + 3.000"), std::string::npos) << written;
    EXPECT_EQ(written.find('\x1b'), std::string::npos) << written;
}

TEST_F(TerminalKinds, AUtf8TerminalUnderTheCLocaleTakesACharacterWhole) {
    PaneSetup setup;
    setup.environment = "LC_ALL= LC_CTYPE= LANG=C";
    TmuxSession session(80, 24, setup);
    ASSERT_TRUE(session.wait_for_row(asked(form_question)));
    session.type("\xc3\xa9");
    ASSERT_TRUE(session.wait_for_row(form_question + "\xc3\xa9")) << dump(session.screen());
    session.type("\x7f");
    ASSERT_TRUE(session.wait_until([&] { return session.cursor().first == static_cast<int>(form_question.size()); }));
    answer(session, "Y", first_x_asked);
}

}  // namespace
}  // namespace quorvane::testing_support
