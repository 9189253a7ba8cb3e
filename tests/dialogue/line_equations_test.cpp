#include "dialogue/line_equations.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::dialogue {
namespace {

std::string shown;

void record(console::TextStream& stream) {
    shown.append(reinterpret_cast<const char*>(stream.buffer), static_cast<std::size_t>(stream.position));
    stream.position = 0;
}

void open_recording(console::TextStream& stream) {
    stream.transfer = record;
    stream.flush = record;
}

// Runs one equation step on the standard output stream with the two points
// in the dialogue state, and gives what it showed.
class LineEquationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        console::clear_pending_error();
        console::assign_stream(console::standard_output(), 1, open_recording);
        console::open_stream(console::standard_output(), console::StreamMode::output);
    }

    template <typename Step>
    std::string run_step(Step step, double x1, double y1, double x2, double y2) {
        VARIABLEX1 = x1;
        VARIABLEY1 = y1;
        VARIABLEX2 = x2;
        VARIABLEY2 = y2;
        shown.clear();
        step();
        return shown;
    }

    std::string slope_intercept(double x1, double y1, double x2, double y2) {
        return run_step([] { slope_intercept_step(); }, x1, y1, x2, y2);
    }
    std::string point_slope(double x1, double y1, double x2, double y2) {
        return run_step([] { point_slope_step(); }, x1, y1, x2, y2);
    }
    std::string walkthrough(double x1, double y1, double x2, double y2) {
        return run_step([] { slope_walkthrough_step(); }, x1, y1, x2, y2);
    }
};

std::string walkthrough_text(const std::string& points, const std::string& fraction, const std::string& equation) {
    return points + " are the points the computer will be using.\r\n\r\n" + fraction +
           "\r\n\r\nThis is the slope above.\r\nPart 2: Equation\r\n\r\n" + equation + "\r\n\r\n";
}

TEST_F(LineEquationsTest, SlopeInterceptLinesWithTheOperatorRule) {
    struct Case {
        double x1, y1, x2, y2;
        const char* line;
    };
    const Case cases[] = {
        {1, 5, 3, 9, "y = 2.00x  + 3.000"},
        {1, -1, 3, 3, "y = 2.00x  - 3.000"},
        {1, 2, 3, 6, "y = 2.00x 0.000"},
        {0, 4, 2, 0, "y = -2.00x  + 4.000"},
        {1, 4, 3, 4, "y = 0.00x  + 4.000"},
        {3, 4, 1, 4, "y = -0.00x  + 4.000"},
        {0, -2.5, 4, -2.5, "y = 0.00x  - 2.500"},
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
        EXPECT_NE(shown_walkthrough.find(std::string("\r\n\r\n") + c.walkthrough_line + "\r\n\r\n"),
                  std::string::npos)
            << shown_walkthrough;
    }
}

TEST_F(LineEquationsTest, WalkthroughShowsThePointsAndTheUnroundedFraction) {
    EXPECT_EQ(walkthrough(1, 5, 3, 9),
              walkthrough_text("(1.00, 5.00) and (3.00, 9.00)", "4.00\r\n-----\r\n2.00",
                               " y -5.00 = 2.0000 ( x - 1.00 )"));
    EXPECT_EQ(walkthrough(3, 4, 1, 4),
              walkthrough_text("(3.00, 4.00) and (1.00, 4.00)", "0.00\r\n-----\r\n-2.00",
                               " y -4.00 = -0.0000 ( x - 3.00 )"));
    // The rise 1e12 + 0.125 - 2^-14 is exact in extended precision and shows
    // as .12; rounded to double first it would be the tie 1e12 + 0.125 and
    // show as .13.
    const std::string fraction = walkthrough(0, 0x1p-14, 1, 1e12 + 0.125);
    EXPECT_NE(fraction.find("\r\n1000000000000.12\r\n-----\r\n1.00\r\n"), std::string::npos) << fraction;
}

TEST_F(LineEquationsTest, VerticalLineAndTheSamePointOnEveryStep) {
    SLOPE = 7.5;
    YINT = -1.25;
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
    EXPECT_EQ(SLOPE, 7.5) << "a vertical line has no slope to store";
    EXPECT_EQ(YINT, -1.25);
}

TEST_F(LineEquationsTest, InterceptUsesTheSlopeAsStored) {
    // With the slope rounded to double, 1 - SLOPE * 3 is exactly 2^-54; with
    // the extended quotient it would be about 5e-20.
    EXPECT_EQ(slope_intercept(3, 1, 6, 2), "y = 0.33x  + 0.000\r\n\r\n");
    EXPECT_EQ(SLOPE, 1.0 / 3.0);
    EXPECT_EQ(YINT, 0x1p-54);
}

}  // namespace
}  // namespace quorvane::dialogue
