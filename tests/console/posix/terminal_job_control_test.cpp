// The program on a real terminal under job control and the signals that end
// it: whatever stops or ends it, the shell gets its terminal back as it was.

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

#include "support/dialogue_texts.hpp"
#include "support/linux/process_status.hpp"
#include "support/screen_rows.hpp"
#include "support/tmux_session.hpp"

namespace quorvane::testing_support {
namespace {

using TerminalJobControl = TerminalTest;
using TerminalEndingSignals = TerminalTest;

// Types a command at the shell's prompt that writes `stty -g` to the file,
// and gives what it wrote.
std::string shell_terminal_state(TmuxSession& session, const std::string& name) {
    session.type("stty -g > '" + session.file_path(name) + "'\r");
    std::string state;
    session.wait_until([&] { return !(state = session.file_text(name)).empty(); });
    return state;
}

// Starts the program from the shell at its prompt and types the keys at
// the first question. Gives the shell's `stty -g` from before the start,
// empty when the program did not come up.
std::string start_from_shell(TmuxSession& session, const std::string& typed) {
    if (!session.wait_for_row("$")) return "";
    const std::string before = shell_terminal_state(session, "stty.before");
    session.type(std::string("'") + QUORVANE_BINARY + "'\r");
    if (!session.wait_for_row(asked(form_question))) return "";
    session.type(typed);
    if (!session.wait_for_row(form_question + typed)) return "";
    return before;
}

// Stops the program from outside and gives the shell's `stty -g` while it
// is stopped, then brings it back with fg, which shows the typed part again
// where the cursor is; empty when either did not happen.
std::string stop_and_bring_back(TmuxSession& session, int pid, const std::string& name, const std::string& typed) {
    ::kill(pid, SIGTSTP);
    if (!session.wait_until([&] { return process_state(pid) == 'T'; })) return "";
    const std::string stopped = shell_terminal_state(session, name);
    session.type("fg\r");
    const bool back = session.wait_until([&] {
        const Rows rows = session.screen();
        const std::pair<int, int> cursor = session.cursor();
        return cursor.second >= 0 && rows[static_cast<std::size_t>(cursor.second)] == typed &&
               cursor.first == static_cast<int>(typed.size());
    });
    return back ? stopped : "";
}

TEST_F(TerminalJobControl, AStopFromOutsideGivesTheShellItsTerminalAndFgTakesItBack) {
    const std::unique_ptr<TmuxSession> session = TmuxSession::interactive_shell(80, 24);
    const std::string before = start_from_shell(*session, "yx");
    ASSERT_FALSE(before.empty()) << dump(session->screen());
    const int pid = session->program_pid();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(stop_and_bring_back(*session, pid, "stty.stopped", "yx"), before) << dump(session->screen());

    // Editing goes on where the typed part stands again: Backspace takes
    // the x, Enter the y.
    session->type("\x7f");
    ASSERT_TRUE(session->wait_until([&] { return session->cursor().first == 1; })) << dump(session->screen());
    answer(*session, "", first_x_asked);

    session->type("\x03");
    EXPECT_EQ(shell_terminal_state(*session, "stty.after"), before);
}

// dash, unlike bash, does not put the terminal back for a job that stops:
// what the shell finds while the program is stopped is what the program
// left. Each stop, the first and one after fg, must leave the terminal as
// the shell had it.
TEST_F(TerminalJobControl, UnderDashEachOfTwoStopsLeavesTheShellsTerminal) {
    const std::unique_ptr<TmuxSession> session = TmuxSession::interactive_shell(80, 24, "dash -i");
    const std::string before = start_from_shell(*session, "y");
    ASSERT_FALSE(before.empty()) << dump(session->screen());
    const int pid = session->program_pid();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(stop_and_bring_back(*session, pid, "stty.first_stop", "y"), before) << dump(session->screen());
    EXPECT_EQ(stop_and_bring_back(*session, pid, "stty.second_stop", "y"), before) << dump(session->screen());

    answer(*session, "", std::string(dialogue_texts::first_x_prompt).substr(0, 15));
    session->type("\x03");
    EXPECT_EQ(shell_terminal_state(*session, "stty.after"), before);
}

TEST_F(TerminalEndingSignals, EachRestoresTheTerminalThenEndsTheProgramBySignal) {
    for (const int signal_number :
         {SIGABRT, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPIPE, SIGSYS}) {
        TmuxSession session(80, 24);
        ASSERT_TRUE(session.wait_for_row(asked(form_question)));
        const int pid = session.program_pid();
        ASSERT_GT(pid, 0);
        ::kill(pid, signal_number);
        EXPECT_EQ(session.exit_status(), 128 + signal_number) << strsignal(signal_number);
        EXPECT_FALSE(session.terminal_state_before().empty());
        EXPECT_EQ(session.terminal_state_after(), session.terminal_state_before()) << strsignal(signal_number);
    }
}

TEST_F(TerminalEndingSignals, OneIgnoredAtTheStartStaysIgnored) {
    PaneSetup setup;
    setup.shell_setup = "trap '' USR1";
    TmuxSession session(80, 24, setup);
    ASSERT_TRUE(session.wait_for_row(asked(form_question)));
    const int pid = session.program_pid();
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGUSR1);
    answer(session, "y", first_x_asked);
    session.type("\x03");
    EXPECT_EQ(session.exit_status(), 128 + SIGINT);
    EXPECT_EQ(session.terminal_state_after(), session.terminal_state_before());
}

}  // namespace
}  // namespace quorvane::testing_support
