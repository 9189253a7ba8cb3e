/*
 * Checks the text that the slope-intercept, point-slope and walkthrough steps write for two
 * points, by running each step against standard output bound to a recording stream. SetUp binds
 * and opens that stream before each test, and run_step loads both points into the fixture's shared
 * DialogueState, empties the recording, runs one step and returns only what it showed. The tests
 * cover the sign and operator rules of each line form, the walkthrough's unrounded fraction,
 * vertical lines and repeated points, and which slope and intercept are left stored in the state.
 */
#include "dialogue/line_equations.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/recording_stream.hpp"

namespace quorvane::dialogue {
namespace {

using testing_support::open_recording;
using testing_support::recorded_output;

// Runs one equation step on the standard output stream with the two points
// in the fixture's dialogue state, and gives what it showed.
class LineEquationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        streams::clear_pending_error();
        // The stream is assigned to handle 1 with the recording opener before it is opened, so the
        // open goes through open_recording and later writes land in recorded_output.
        streams::assign_stream(streams::standard_output(), 1, open_recording);
        streams::open_stream(streams::standard_output(), streams::StreamMode::output);
    }

    template <typename Step>
    std::string run_step(Step step, double x1, double y1, double x2, double y2) {
        state.first_point = {x1, y1};
        state.second_point = {x2, y2};
        // Emptying the recording before the step keeps output from an earlier call in the same
        // test out of the returned text.
        recorded_output.clear();
        step(state);
        return recorded_output.shown;
    }

    std::string slope_intercept(double x1, double y1, double x2, double y2) {
        return run_step([](DialogueState& s) { slope_intercept_step(s); }, x1, y1, x2, y2);
    }
    std::string point_slope(double x1, double y1, double x2, double y2) {
        return run_step([](DialogueState& s) { point_slope_step(s); }, x1, y1, x2, y2);
    }
    std::string walkthrough(double x1, double y1, double x2, double y2) {
        return run_step([](DialogueState& s) { slope_walkthrough_step(s); }, x1, y1, x2, y2);
    }

    DialogueState state;
};

// Builds the whole expected walkthrough: the points sentence, the rise over the run under a dashed
// rule, the part header, then the equation line, each block closed by a blank line.
std::string walkthrough_text(const std::string& points, const std::string& fraction, const std::string& equation) {
    return points + " are the points the computer will be using.\r\n\r\n" + fraction +
           "\r\n\r\nThis is the slope above.\r\nPart 2: Equation\r\n\r\n" + equation + "\r\n\r\n";
}

TEST_F(LineEquationsTest, SlopeInterceptLinesWithTheOperatorRule) {
    struct Case {
        double x1, y1, x2, y2;
        const char* line;
    };
    // The operator follows the intercept's sign: (1, -1) and (3, 3) give slope 2 and intercept -1
    // - 2 * 1 = -3, shown as " - 3.000", while a zero intercept such as (1, 2) and (3, 6) gets no
    // operator and one space. A rise of 0 over a run of -2 gives a slope of -0, shown as -0.00.
    const Case cases[] = {
        {1, 5, 3, 9, "y = 2.00x  + 3.000"},
        {1, -1, 3, 3, "y = 2.00x  - 3.000"},
        {1, 2, 3, 6, "y = 2.00x 0.000"},
        {0, 4, 2, 0, "y = -2.00x  + 4.000"},
        {1, 4, 3, 4, "y = 0.00x  + 4.000"},
        {3, 4, 1, 4, "y = -0.00x  + 4.000"},
        {0, -2.5, 4, -2.5, "y = 0.00x  - 2.500"},
        // A quotient by -10, whose sign the software arithmetic must keep.
        {10, 0, 0, 5, "y = -0.50x  + 5.000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(slope_intercept(c.x1, c.y1, c.x2, c.y2), std::string(c.line) + "\r\n\r\n") << c.line;
    }
}

TEST_F(LineEquationsTest, PointSlopeLinesOfBothSteps) {
    struct Case {
        double x1, y1, x2, y2;
        const char* walkthrough_line;
        const char* point_slope_line;
    };
    // The walkthrough puts no space after the minus before y1, so a negative y1 shows as "--5.00",
    // while the point-slope step shows " - -5.00"; both use the first point.
    const Case cases[] = {
        {1, 5, 3, 9, " y -5.00 = 2.0000 ( x - 1.00 )", " y - 5.00 = 2.0000 ( x - 1.00 )"},
        {1, -5, 3, -1, " y --5.00 = 2.0000 ( x - 1.00 )", " y - -5.00 = 2.0000 ( x - 1.00 )"},
        {-2, 1, 2, 3, " y -1.00 = 0.5000 ( x - -2.00 )", " y - 1.00 = 0.5000 ( x - -2.00 )"},
        {1, 4, 3, 4, " y -4.00 = 0.0000 ( x - 1.00 )", " y - 4.00 = 0.0000 ( x - 1.00 )"},
        {3, 4, 1, 4, " y -4.00 = -0.0000 ( x - 3.00 )", " y - 4.00 = -0.0000 ( x - 3.00 )"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(point_slope(c.x1, c.y1, c.x2, c.y2),
                  std::string("The Equation:\r\n") + c.point_slope_line + "\r\n\r\n");
        const std::string shown_walkthrough = walkthrough(c.x1, c.y1, c.x2, c.y2);
        // Requiring blank lines around the line keeps a match inside a longer line from passing.
        EXPECT_NE(shown_walkthrough.find(std::string("\r\n\r\n") + c.walkthrough_line + "\r\n\r\n"), std::string::npos)
            << shown_walkthrough;
    }
}

TEST_F(LineEquationsTest, WalkthroughShowsThePointsAndTheUnroundedFraction) {
    EXPECT_EQ(walkthrough(1, 5, 3, 9), walkthrough_text("(1.00, 5.00) and (3.00, 9.00)", "4.00\r\n-----\r\n2.00",
                                                        " y -5.00 = 2.0000 ( x - 1.00 )"));
    EXPECT_EQ(walkthrough(3, 4, 1, 4), walkthrough_text("(3.00, 4.00) and (1.00, 4.00)", "0.00\r\n-----\r\n-2.00",
                                                        " y -4.00 = -0.0000 ( x - 3.00 )"));
    // The rise 1e12 + 0.125 - 2^-14 is exact in extended precision and shows
    // as .12; rounded to double first it would be the tie 1e12 + 0.125 and
    // show as .13.
    const std::string fraction = walkthrough(0, 0x1p-14, 1, 1e12 + 0.125);
    EXPECT_NE(fraction.find("\r\n1000000000000.12\r\n-----\r\n1.00\r\n"), std::string::npos) << fraction;
}

TEST_F(LineEquationsTest, VerticalLineAndTheSamePointOnEveryStep) {
    // Preset values let the last two checks show that none of the six vertical or repeated-point
    // steps stored a slope or intercept.
    state.slope = 7.5;
    state.intercept = -1.25;
    const std::string vertical = "x = 2.00\r\n\r\n";
    const std::string same_point = "The two points are the same, so there is no single line through them.\r\n\r\n";

    EXPECT_EQ(slope_intercept(2, 1, 2, 5), vertical);
    EXPECT_EQ(slope_intercept(2, 1, 2, 1), same_point);
    EXPECT_EQ(point_slope(2, 1, 2, 5), "The Equation:\r\n" + vertical);
    EXPECT_EQ(point_slope(-2, 3, -2, 3), "The Equation:\r\n" + same_point);
    EXPECT_EQ(walkthrough(2, 1, 2, 5),
              walkthrough_text("(2.00, 1.00) and (2.00, 5.00)", "4.00\r\n-----\r\n0.00", "x = 2.00"));
    EXPECT_EQ(walkthrough(2, 1, 2, 1),
              walkthrough_text("(2.00, 1.00) and (2.00, 1.00)", "0.00\r\n-----\r\n0.00",
                               "The two points are the same, so there is no single line through them."));
    EXPECT_EQ(state.slope, 7.5) << "a vertical line has no slope to store";
    EXPECT_EQ(state.intercept, -1.25);
}

TEST_F(LineEquationsTest, InterceptUsesTheSlopeAsStored) {
    // With the slope rounded to double, 1 - slope * 3 is exactly 2^-54; with
    // the extended quotient it would be about 5e-20.
    EXPECT_EQ(slope_intercept(3, 1, 6, 2), "y = 0.33x  + 0.000\r\n\r\n");
    // The stored slope is the double quotient, which makes the intercept exactly 1 - (1.0 / 3.0) *
    // 3.
    EXPECT_EQ(state.slope, 1.0 / 3.0);
    EXPECT_EQ(state.intercept, 0x1p-54);
}

}  // namespace
}  // namespace quorvane::dialogue
