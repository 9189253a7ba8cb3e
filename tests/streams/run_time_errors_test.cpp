#include "streams/run_time_errors.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane::streams {
namespace {

// The numbers the manual page's EXIT STATUS section lists, in its order:
// each status is the bold number of a tagged paragraph.
std::vector<int> manual_exit_statuses() {
    std::ifstream manual(QUORVANE_MANUAL_PAGE);
    std::vector<int> statuses;
    bool in_section = false;
    bool after_tag = false;
    for (std::string line; std::getline(manual, line);) {
        if (line.rfind(".SH", 0) == 0) in_section = line == ".SH EXIT STATUS";
        if (!in_section) continue;
        if (after_tag && line.rfind(".B ", 0) == 0) statuses.push_back(std::stoi(line.substr(3)));
        after_tag = line == ".TP";
    }
    return statuses;
}

TEST(RunTimeErrors, TheManualListsEveryNumberARunCanEndWith) {
    const std::vector<int> listed = manual_exit_statuses();
    ASSERT_FALSE(listed.empty()) << "no EXIT STATUS section in " << QUORVANE_MANUAL_PAGE;
    EXPECT_EQ(listed.front(), 0) << "the normal end comes first";

    std::set<int> reachable;
    for (const RunTimeErrorMeaning& error : run_time_errors) {
        if (error.can_end_a_run) reachable.insert(error.number);
    }
    // Below 100 the statuses are the program's own (a refused command line),
    // not run-time errors.
    std::set<int> documented;
    for (const int status : listed) {
        if (status >= 100) documented.insert(status);
    }
    EXPECT_EQ(documented, reachable);
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end())) << "the manual lists the statuses in numeric order";
}

TEST(RunTimeErrors, NumbersAreDistinctAndInOrder) {
    for (std::size_t i = 1; i < std::size(run_time_errors); ++i) {
        EXPECT_LT(run_time_errors[i - 1].number, run_time_errors[i].number) << run_time_errors[i].meaning;
    }
}

}  // namespace
}  // namespace quorvane::streams
