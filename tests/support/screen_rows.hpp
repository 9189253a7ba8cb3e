#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/dialogue_texts.hpp"
#include "support/tmux_session.hpp"

// The visible rows of a terminal test's screen, and the ways the tests wait
// for them.

namespace quorvane::testing_support {

using Rows = std::vector<std::string>;

// A question as it stands before its answer is typed: capture-pane drops
// the trailing blank.
inline std::string asked(const std::string& question) { return question.substr(0, question.size() - 1); }

// The conversation's questions and prompts as the terminal tests build rows
// from them and wait for them.
inline const std::string form_question{dialogue_texts::form_question};
inline const std::string slope_question{dialogue_texts::slope_question};
inline const std::string try_again{dialogue_texts::try_again_question};
inline const std::string credits{dialogue_texts::credits};
inline const std::string first_x_asked = asked(std::string(dialogue_texts::first_x_prompt));
inline const std::string first_y_asked = asked(std::string(dialogue_texts::first_y_prompt));
inline const std::string second_x_asked = asked(std::string(dialogue_texts::second_x_prompt));
inline const std::string second_y_asked = asked(std::string(dialogue_texts::second_y_prompt));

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

// Types the four coordinates, each once its prompt is shown.
inline void type_points(TmuxSession& session, const std::string& x1, const std::string& y1, const std::string& x2,
                        const std::string& y2, const std::string& enter = "\r") {
    const std::pair<const std::string&, const std::string&> answers[] = {
        {first_x_asked, x1}, {first_y_asked, y1}, {second_x_asked, x2}, {second_y_asked, y2}};
    for (const auto& [prompt, coordinate] : answers) {
        ASSERT_TRUE(session.wait_for_row(prompt)) << "waiting for |" << prompt << "|\n" << dump(session.screen());
        session.type(coordinate + enter);
    }
}

}  // namespace quorvane::testing_support
