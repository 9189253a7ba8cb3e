#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/tmux_session.hpp"

// The visible rows of a terminal test's screen, and the ways the tests wait
// for them.

namespace quorvane::testing_support {

using Rows = std::vector<std::string>;

// A question as it stands before its answer is typed: capture-pane drops
// the trailing blank.
inline std::string asked(const std::string& question) { return question.substr(0, question.size() - 1); }

inline Rows operator+(Rows first, const Rows& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

inline std::string dump(const Rows& rows) {
    std::ostringstream text;
    for (const std::string& row : rows) text << '|' << row << "|\n";
    return text.str();
}

// Waits for the whole visible screen to be the rows, blank rows below them.
#define EXPECT_SCREEN(session, ...)                                                                \
    do {                                                                                           \
        const Rows expected_rows = __VA_ARGS__;                                                    \
        EXPECT_TRUE((session).wait_for_screen(expected_rows)) << "expected:\n"                     \
                                                              << dump(expected_rows) << "shown:\n" \
                                                              << dump((session).screen());         \
    } while (false)

// Types a line and waits until the program shows the next thing it asks.
inline void answer(TmuxSession& session, const std::string& typed, const std::string& next_row) {
    session.type(typed + "\r");
    ASSERT_TRUE(session.wait_for_row(next_row)) << "waiting for |" << next_row << "|\n" << dump(session.screen());
}

}  // namespace quorvane::testing_support
