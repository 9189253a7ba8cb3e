// The program on a real terminal: tmux runs the built binary, the tests type
// with send-keys and read the screen with capture-pane.

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/dialogue_texts.hpp"
#include "support/linux/process_status.hpp"
#include "support/screen_rows.hpp"
#include "support/terminal_keys.hpp"
#include "support/tmux_session.hpp"

namespace quorvane::testing_support {
namespace {

using TerminalCycles = TerminalTest;
using TerminalIdle = TerminalTest;
using TerminalLineEditing = TerminalTest;
using TerminalState = TerminalTest;
using TerminalWrapAndScroll = TerminalTest;

const Rows banner = {std::string(dialogue_texts::title), std::string(dialogue_texts::signer),
                     std::string(dialogue_texts::version), ""};

using namespace terminal_keys;

Rows slope_intercept_cycle(const std::string& x1, const std::string& y1, const std::string& x2, const std::string& y2,
                           const std::string& equation) {
    return banner + Rows{form_question + "y",
                         "Enter first 'x' " + x1,
                         "Enter first 'y' " + y1,
                         "Enter second 'x' " + x2,
                         "Enter second 'y' " + y2,
                         "",
                         equation,
                         "",
                         "",
                         asked(try_again)};
}

void expect_terminal_state_restored(TmuxSession& session) {
    EXPECT_FALSE(session.terminal_state_before().empty());
    EXPECT_EQ(session.terminal_state_after(), session.terminal_state_before());
}

TEST_F(TerminalCycles, FirstBannerWhereTheCursorStoodLaterOnesAtTheTopCreditsAlone) {
    TmuxSession session(80, 24, "Some output before\n");
    ASSERT_TRUE(session.wait_for_row(asked(form_question)));
    answer(session, "y", first_x_asked);
    type_points(session, "1", "5", "3", "9");
    EXPECT_SCREEN(session,
                  Rows{"Some output before"} + slope_intercept_cycle("1", "5", "3", "9", "y = 2.00x  + 3.000"));
    // The cursor waits right after the question's trailing blank.
    EXPECT_EQ(session.cursor(), (std::pair<int, int>{static_cast<int>(try_again.size()), 14}));

    answer(session, "yes", asked(form_question));
    EXPECT_SCREEN(session, banner + Rows{asked(form_question)});

    answer(session, " p", asked(try_again));
    EXPECT_SCREEN(session, banner + Rows{form_question + " p", "", asked(try_again)});

    session.type("n\r");
    EXPECT_SCREEN(session, Rows{credits});
    session.type("bye");
    EXPECT_SCREEN(session, (Rows{credits, "bye"}));
    session.type("\r");
    EXPECT_EQ(session.exit_status(), 0);
    expect_terminal_state_restored(session);
}

TEST_F(TerminalCycles, PointSlopeWithTheWalkthrough) {
    TmuxSession session(80, 30);
    ASSERT_TRUE(session.wait_for_row(asked(form_question)));
    answer(session, "p", asked(slope_question));
    answer(session, "y", "Showing slope.");
    type_points(session, "1", "5", "3", "9");
    EXPECT_SCREEN(session, banner + Rows{form_question + "p",
                                         asked(slope_question),
                                         "y",
                                         "Showing slope.",
                                         "",
                                         "Enter first 'x' 1",
                                         "Enter first 'y' 5",
                                         "Enter second 'x' 3",
                                         "Enter second 'y' 9",
                                         "",
                                         "(1.00, 5.00) and (3.00, 9.00) are the points the computer will be using.",
                                         "",
                                         "4.00",
                                         "-----",
                                         "2.00",
                                         "",
                                         "This is the slope above.",
                                         "Part 2: Equation",
                                         "",
                                         " y -5.00 = 2.0000 ( x - 1.00 )",
                                         "",
                                         "",
                                         asked(try_again)});
}

TEST_F(TerminalCycles, PointSlopeWithoutTheWalkthroughThenAnUnmatchedSlopeAnswer) {
    TmuxSession session(80, 24);
    ASSERT_TRUE(session.wait_for_row(asked(form_question)));
    answer(session, "P", asked(slope_question));
    answer(session, "n", "Not showing slope.");
    type_points(session, "1", "-5", "3", "-1");
    EXPECT_SCREEN(session,
                  banner + Rows{form_question + "P", asked(slope_question), "n", "Not showing slope.", "",
                                "Enter first 'x' 1", "Enter first 'y' -5", "Enter second 'x' 3", "Enter second 'y' -1",
                                "", "The Equation:", " y - -5.00 = 2.0000 ( x - 1.00 )", "", "", asked(try_again)});

    answer(session, "N", asked(form_question));
    answer(session, "p", asked(slope_question));
    answer(session, "Y", asked(try_again));
    EXPECT_SCREEN(session, banner + Rows{form_question + "p", asked(slope_question), "Y", "", asked(try_again)});
}

TEST_F(TerminalCycles, EnterAsLineFeedDrivesTheSameCycle) {
    TmuxSession session(80, 24);
    ASSERT_TRUE(session.wait_for_row(asked(form_question)));
    session.type("y\n");
    type_points(session, "1", "-1", "3", "3", "\n");
    EXPECT_SCREEN(session, slope_intercept_cycle("1", "-1", "3", "3", "y = 2.00x  - 3.000"));
    session.type("n\n");
    EXPECT_SCREEN(session, Rows{credits});
    session.type("\n");
    EXPECT_EQ(session.exit_status(), 0);
}

TEST_F(TerminalLineEditing, BackspaceInBothCodesCtrlSEscAndCtrlY) {
    TmuxSession session(80, 24);
    ASSERT_TRUE(session.wait_for_row(asked(form_question)));
    answer(session, "y", first_x_asked);
    // 12, DEL -> 1, 3 -> 13, ^H -> 1, ^S -> empty, 4
    answer(session,
           "12\x7f"
           "3\x08\x13"
           "4",
           first_y_asked);
    session.type("999");
    ASSERT_TRUE(session.wait_for_row("Enter first 'y' 999"));
    session.type("\x1b");  // Esc alone: nothing follows it at once
    ASSERT_TRUE(session.wait_for_row(first_y_asked));
    answer(session,
           "8\x19"
           "5",
           second_x_asked);
    answer(session, "6", second_y_asked);
    session.type("13\r");
    EXPECT_SCREEN(session, slope_intercept_cycle("4", "5", "6", "13", "y = 4.00x  - 11.000"));
}

TEST_F(TerminalLineEditing, OverwriteAtThePositionHomeRightEndAndIgnoredKeys) {
    TmuxSession session(80, 24);
    ASSERT_TRUE(session.wait_for_row(asked(form_question)));
    answer(session, "y", first_x_asked);
    // Left, then a character: it replaces the one there.
    answer(session, std::string("7") + left + "1", first_y_asked);
    // Backspace after Left does nothing until End brings the position back.
    answer(session, std::string("58") + left + "\x7f\x7f" + end + "\x7f", second_x_asked);
    // Home, then typing overwrites from the start.
    answer(session, std::string("93") + home + "3" + end + "\x7f", second_y_asked);
    // Ctrl+Z and Up are ignored; Right moves over the 1, the 3 follows it.
    session.type(std::string("1\x1a") + up + home + right + "3\r");
    EXPECT_SCREEN(session, slope_intercept_cycle("1", "5", "3", "13", "y = 4.00x  + 1.000"));
}

TEST_F(TerminalLineEditing, ALineHoldsAtMost254Bytes) {
    TmuxSession session(80, 24);
    ASSERT_TRUE(session.wait_for_row(asked(form_question)));
    answer(session, "y", first_x_asked);
    answer(session, "1", first_y_asked);
    answer(session, "5", second_x_asked);
    answer(session, "3", second_y_asked);
    // 253 blanks and a 9 fill the line; the 8s after it are ignored, so the
    // number is 9 and not 9888...
    session.type(std::string(253, ' ') + "9" + std::string(40, '8') + "\r");
    // The prompt's 17 columns and 254 typed bytes end in column 31 of the
    // fourth row.
    EXPECT_SCREEN(session, banner + Rows{form_question + "y", "Enter first 'x' 1", "Enter first 'y' 5",
                                         "Enter second 'x' 3", second_y_asked, "", "", std::string(30, ' ') + "9", "",
                                         "y = 2.00x  + 3.000", "", "", asked(try_again)});
}

// A text longer than the window's width as the rows it fills.
Rows wrapped(const std::string& text, std::size_t width) {
    Rows rows;
    for (std::size_t start = 0; start < text.size(); start += width) rows.push_back(text.substr(start, width));
    return rows;
}

// The rows a window of the height shows once the first count rows are out.
Rows last_rows(const Rows& rows, std::size_t count, std::size_t height) {
    return Rows(rows.begin() + static_cast<long>(count - height), rows.begin() + static_cast<long>(count));
}

TEST_F(TerminalWrapAndScroll, ANarrowShortWindowWrapsAtOnceAndScrollsARowAtATime) {
    constexpr std::size_t width = 40;
    constexpr std::size_t height = 8;
    TmuxSession session(width, height);
    // The typed line fills its row to the last column: the cursor wraps at
    // once, so Enter leaves an empty row under it.
    const std::string filling = "1" + std::string(22, ' ') + "x";
    const Rows everything = banner + wrapped(form_question + "p", width) +
                            Rows{asked(slope_question),        "y", "Showing slope.",    "",
                                 "Enter first 'x' " + filling, "",  "Enter first 'y' 5", "Enter second 'x' 3",
                                 "Enter second 'y' 9",         ""} +
                            wrapped("(1.00, 5.00) and (3.00, 9.00) are the points the computer will be using.", width) +
                            Rows{"",
                                 "4.00",
                                 "-----",
                                 "2.00",
                                 "",
                                 "This is the slope above.",
                                 "Part 2: Equation",
                                 "",
                                 " y -5.00 = 2.0000 ( x - 1.00 )",
                                 "",
                                 "",
                                 asked(try_again)};

    ASSERT_TRUE(session.wait_for_row(asked(wrapped(form_question, width)[1])));
    answer(session, "p", asked(slope_question));
    answer(session, "y", "Showing slope.");
    // Each prompt comes on the bottom row, the window one row further up.
    Rows so_far(everything.begin(), everything.begin() + 11);
    so_far.back() = first_x_asked;
    EXPECT_SCREEN(session, last_rows(so_far, so_far.size(), height));
    session.type(filling + "\r");
    so_far = Rows(everything.begin(), everything.begin() + 13);
    so_far.back() = first_y_asked;
    EXPECT_SCREEN(session, last_rows(so_far, so_far.size(), height));
    session.type("5\r");
    ASSERT_TRUE(session.wait_for_row(second_x_asked));
    session.type("3\r");
    ASSERT_TRUE(session.wait_for_row(second_y_asked));
    session.type("9\r");

    EXPECT_SCREEN(session, last_rows(everything, everything.size(), height));
    // The rows scrolled off the top went to the terminal's history, in order.
    EXPECT_EQ(session.history(), everything) << dump(session.history());
}

TEST_F(TerminalState, RestoredAfterARunTimeErrorWithTheReportOnTheNextLine) {
    TmuxSession session(80, 24);
    ASSERT_TRUE(session.wait_for_row(asked(form_question)));
    answer(session, "y", first_x_asked);
    session.type("abc\r");
    EXPECT_EQ(session.exit_status(), 106);
    const Rows shown = session.screen();
    EXPECT_EQ(shown[5], "Enter first 'x' abc") << dump(shown);
    EXPECT_TRUE(std::regex_match(shown[6], std::regex(R"(Runtime error 106 at \$[0-9A-F]{8})"))) << dump(shown);
    expect_terminal_state_restored(session);
}

// A minus sign pasted from a web page (U+2212) is the minus the student
// meant: it becomes '-' as on the Windows console, on the screen and in the
// line, and the number is -3; fullwidth digits, as a tablet set for Chinese
// types them, are the digits, and a fullwidth 10 is 10. A character the
// code page has no byte for stands as '?', and its number is refused.
TEST_F(TerminalCycles, ATypographicMinusIsAMinusAndACharacterWithoutAByteIsAQuestionMark) {
    TmuxSession session(80, 24);
    ASSERT_TRUE(session.wait_for_row(asked(form_question)));
    answer(session, "y", first_x_asked);
    type_points(session,
                "\xe2\x88\x92"
                "3",
                "0", "0", "\xef\xbc\x91\xef\xbc\x90");
    EXPECT_SCREEN(session, slope_intercept_cycle("-3", "0", "0", "10", "y = 3.33x  + 10.000"));

    answer(session, "y", asked(form_question));
    answer(session, "y", first_x_asked);
    session.type(
        "\xe6\x97\xa5"
        "3");
    ASSERT_TRUE(session.wait_for_row("Enter first 'x' ?3")) << dump(session.screen());
    session.type("\r");
    EXPECT_EQ(session.exit_status(), 106);
    const Rows shown = session.screen();
    EXPECT_TRUE(std::regex_match(shown[6], std::regex(R"(Runtime error 106 at \$[0-9A-F]{8})"))) << dump(shown);
}

TEST_F(TerminalState, RestoredAfterCtrlC) {
    TmuxSession session(80, 24);
    ASSERT_TRUE(session.wait_for_row(asked(form_question)));
    session.type("ab\x03");
    EXPECT_EQ(session.exit_status(), 128 + SIGINT);
    expect_terminal_state_restored(session);
}

TEST_F(TerminalState, RestoredAfterTerminationAndHangUpSignals) {
    for (const int signal_number : {SIGTERM, SIGHUP}) {
        TmuxSession session(80, 24);
        ASSERT_TRUE(session.wait_for_row(asked(form_question)));
        const int pid = session.program_pid();
        ASSERT_GT(pid, 0);
        ::kill(pid, signal_number);
        EXPECT_EQ(session.exit_status(), 128 + signal_number) << signal_number;
        expect_terminal_state_restored(session);
    }
}

// UBSan checks the object behind a virtual call by writing it to a pipe
// of its own, and those writes count with the program's.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
constexpr bool counts_the_programs_writes_alone = false;
#else
constexpr bool counts_the_programs_writes_alone = true;
#endif

long write_calls(int pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/io");
    for (std::string name; file >> name;) {
        long value = 0;
        file >> value;
        if (name == "syscw:") return value;
    }
    return -1;
}

TEST_F(TerminalIdle, WaitingCostsNoCpuAndAKeyCostsOneWrite) {
    TmuxSession session(80, 24);
    ASSERT_TRUE(session.wait_for_row(asked(form_question)));
    const int pid = session.program_pid();
    ASSERT_GT(pid, 0);

    const long ticks_before = cpu_ticks(pid);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(cpu_ticks(pid), ticks_before);

    const long writes_before = write_calls(pid);
    ASSERT_GE(writes_before, 0);
    session.type("y");
    ASSERT_TRUE(session.wait_for_row(form_question + "y"));
    if (counts_the_programs_writes_alone) {
        EXPECT_EQ(write_calls(pid), writes_before + 1);
    }
    session.type(left);
    ASSERT_TRUE(session.wait_until([&] { return session.cursor().first == static_cast<int>(form_question.size()); }));
    if (counts_the_programs_writes_alone) {
        EXPECT_EQ(write_calls(pid), writes_before + 2);
    }
}

}  // namespace
}  // namespace quorvane::testing_support
