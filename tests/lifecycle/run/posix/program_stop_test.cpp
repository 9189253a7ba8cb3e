#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>

#include "support/dialogue_texts.hpp"
#include "support/linux/process_status.hpp"
#include "support/program_run.hpp"
#include "support/report_shape.hpp"

// The built program, stopped by what the user types.

namespace quorvane::testing_support {
namespace {

using namespace dialogue_texts;

const std::string banner_and_question = piped_banner + std::string(form_question);
const std::string x1 = banner_and_question + std::string(first_x_prompt);
const std::string x1_y1 = x1 + std::string(first_y_prompt);
const std::string x1_y1_x2 = x1_y1 + std::string(second_x_prompt);
const std::string all_prompts = banner_and_question + piped_prompts;

struct Stop {
    const char* what;
    std::string input;
    int number;
    std::string output_before;  // exactly what the screen shows before the report
};

const Stop refused_coordinates[] = {
    {"first x", "y\nabc\n", 106, x1},
    {"first y", "y\n1\n1.2.3\n", 106, x1_y1},
    {"second x", "y\n1\n2\n--3\n", 106, x1_y1_x2},
    {"second y", "y\n1\n2\n3\n4x\n", 106, all_prompts},
};

void expect_four_line_report(const Stop& stop, const ProgramRun& run) {
    SCOPED_TRACE(stop.what);
    EXPECT_EQ(run.exit_code, stop.number);
    const ReportShape report = report_shape(run.output);
    ASSERT_TRUE(report.found) << run.output;
    EXPECT_EQ(report.number, stop.number);
    EXPECT_EQ(report.backtrace.size(), 1u) << run.output;
    EXPECT_EQ(report.before, stop.output_before);
}

TEST(ProgramStop, RefusedNumberAtEachPromptHasItsOwnStableLocation) {
    std::set<std::string> locations;
    std::set<std::string> entry_point_locations;
    for (const Stop& stop : refused_coordinates) {
        const ProgramRun first = run_program(stop.input);
        const ProgramRun second = run_program(stop.input);
        expect_four_line_report(stop, first);
        EXPECT_EQ(first.output, second.output) << stop.what;
        const ReportShape report = report_shape(first.output);
        locations.insert(report.location);
        if (!report.backtrace.empty()) entry_point_locations.insert(report.backtrace[0]);
    }
    EXPECT_EQ(locations.size(), 4u);
    // Every stop in the dialogue walks out to the same place in the entry point.
    EXPECT_EQ(entry_point_locations.size(), 1u);
}

// A refused number stops at the check right after its read, not at the
// check after the skip that follows it. That check is told apart by two
// other stops of the same read: input that ends there is refused by the
// read itself, at the same check; a number beyond the double range faults
// in the store of the value, which comes after that check and before the
// skip.
TEST(ProgramStop, RefusedNumberStopsAtTheCheckRightAfterItsRead) {
    for (const char* answers_before : {"y\n", "y\n1\n", "y\n1\n2\n", "y\n1\n2\n3\n"}) {
        SCOPED_TRACE(answers_before);
        const std::string before = answers_before;
        const ReportShape refused = report_shape(run_program(before + "abc\n").output);
        const ReportShape ended = report_shape(run_program(before).output);
        const ReportShape overflowed = report_shape(run_program(before + "1e400\n").output);
        ASSERT_TRUE(refused.found && ended.found && overflowed.found);
        ASSERT_EQ(refused.number, 106);
        ASSERT_EQ(ended.number, 100);
        ASSERT_EQ(overflowed.number, 205);
        EXPECT_EQ(refused.location, ended.location);
        EXPECT_LT(std::stoul(refused.location, nullptr, 16), std::stoul(overflowed.location, nullptr, 16))
            << refused.location << " is not before the store at " << overflowed.location;
    }
}

TEST(ProgramStop, ReportIsWholeInAFile) {
    const Stop& stop = refused_coordinates[1];
    const ProgramRun run = run_program_into_file(stop.input);
    expect_four_line_report(stop, run);
}

TEST(ProgramStop, ValuesBeyondTheDoubleRangeStopWithOverflow) {
    const std::string prompts = piped_prompts + "\r\n";
    const Stop overflows[] = {
        {"1e400 at first x", "y\n1e400\n", 205, x1},
        {"-1e400 at second y", "y\n1\n2\n3\n-1e400\n", 205, all_prompts},
        {"slope beyond the range, slope-intercept", "y\n0\n0\n1e-300\n1e300\n", 205, banner_and_question + prompts},
        {"slope beyond the range, point-slope", "p\nn\n0\n0\n1e-300\n1e300\n", 205,
         banner_and_question + std::string(slope_question) + "\r\n" + std::string(not_showing_slope) + "\r\n\r\n" +
             prompts + std::string(equation_heading) + "\r\n y - "},
    };
    for (const Stop& stop : overflows) expect_four_line_report(stop, run_program(stop.input));
}

// The report goes straight to the terminal line by line, while the piped
// run's binding holds the dialogue's output until it reads: that output
// still comes first, whole.
TEST(ProgramStop, ReportFollowsAllEarlierOutputOnATerminal) {
    const Stop stops[] = {
        refused_coordinates[0],
        {"slope beyond the range, point-slope", "p\nn\n0\n0\n1e-300\n1e300\n", 205,
         banner_and_question + "Do you want to see the slope (y or n)? \r\nNot showing slope.\r\n\r\n"
                               "Enter first 'x' Enter first 'y' Enter second 'x' Enter second 'y' \r\n"
                               "The Equation:\r\n y - "},
    };
    for (const Stop& stop : stops) expect_four_line_report(stop, run_program_onto_terminal(stop.input));
}

// Sends SIGSEGV once the program waits for its first answer inside the C
// library's read, and gives the location the report names.
std::string location_of_fault_while_waiting() {
    int to_program[2];
    int from_program[2];
    if (::pipe(to_program) != 0 || ::pipe(from_program) != 0) return "no pipe";
    const pid_t child = start_program(built_program, {to_program[0], from_program[1], -1}, alone);
    ::close(to_program[0]);
    ::close(from_program[1]);
    std::string shown;
    read_until(from_program[0], "Point Slope (P)? ", shown);
    // Asleep in the read, not on the way to it.
    for (int round = 0; round < 200 && process_state(child) != 'S'; ++round) ::usleep(10000);
    ::kill(child, SIGSEGV);
    const std::string output = shown + read_to_end(from_program[0]);
    ::close(from_program[0]);
    ::close(to_program[1]);
    const ProgramRun run = finish_program(child);
    const ReportShape report = report_shape(output);
    if (!report.found || report.number != 216 || run.exit_code != 216) return "no report of 216: " + output;
    return report.location;
}

// A place in the C library moves with the library on every run; its offset
// inside the library does not.
TEST(ProgramStop, FaultInsideTheCLibraryHasAStableLocation) {
    const std::string first = location_of_fault_while_waiting();
    EXPECT_EQ(first.size(), 8u) << first;
    EXPECT_EQ(location_of_fault_while_waiting(), first);
}

TEST(ProgramStop, NormalEndHasNoReport) {
    const ProgramRun run = run_program("y\n1\n5\n3\n9\nn\n\n");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.output.find("Runtime error"), std::string::npos);
}

}  // namespace
}  // namespace quorvane::testing_support
