#include "console/coordinate_labels.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace quorvane::console {
namespace {

std::string_view text_of(const numbers::NumberText& text) {
    return {text.characters, static_cast<std::size_t>(text.length)};
}

// The labels carry the decimals the screen shows the points with, a
// negative zero's minus, and no blank in front.
TEST(CoordinateLabels, ReadAsTheScreenShowsThePoints) {
    CoordinateLabels labels;
    label_coordinates({{1.0, -0.0}, {-3.25, 0.015}, 2}, labels);
    EXPECT_EQ(text_of(labels.first_x), "1.00");
    EXPECT_EQ(text_of(labels.first_y), "-0.00");
    EXPECT_EQ(text_of(labels.second_x), "-3.25");
    EXPECT_EQ(text_of(labels.second_y), "0.02");

    label_coordinates({{1.0, 5.0}, {3.0, 9.0}, 4}, labels);
    EXPECT_EQ(text_of(labels.second_y), "9.0000");
}

// Along each axis, two different values that would read alike at the
// screen's decimals, or a value that is not zero but would read as zero,
// get as many more as it takes; the other axis, the same point twice and
// values already apart keep the screen's.
TEST(CoordinateLabels, TellTheValuesOfEachAxisApart) {
    struct Case {
        LinePicture picture;
        std::string_view first_x, first_y, second_x, second_y;
    };
    const Case cases[] = {
        {{{100.001, 100.002}, {100.003, 100.001}, 2}, "100.001", "100.002", "100.003", "100.001"},
        {{{1.0, 5.0}, {1.0000001, 5.0}, 2}, "1.0000000", "5.00", "1.0000001", "5.00"},
        {{{1.0, 5.0}, {1.001, 6.0}, 2}, "1.000", "5.00", "1.001", "6.00"},
        {{{123456789.123, 5.0}, {123456789.124, 6.0}, 2}, "123456789.123", "5.00", "123456789.124", "6.00"},
        // A vertical line: the same x, the y apart beyond the screen's
        // decimals, above or below.
        {{{1.0, 5.0}, {1.0, 5.001}, 2}, "1.00", "5.000", "1.00", "5.001"},
        {{{-2.5, 0.004}, {-2.5, 0.0}, 2}, "-2.50", "0.004", "-2.50", "0.000"},
        {{{3.0, 4.0}, {3.0, 4.0}, 2}, "3.00", "4.00", "3.00", "4.00"},
        {{{-0.0, 0.0}, {0.0, 7.0}, 2}, "-0.00", "0.00", "0.00", "7.00"},
        // Tiny values: none of them reads as zero.
        {{{1e-5, 2e-7}, {3e-9, 4.5e-12}, 2}, "0.000010000", "0.000000200000", "0.000000003", "0.000000000005"},
        // The rendering gives at most 15 decimals: beyond them the labels
        // stay alike.
        {{{1.0, 0.0}, {1.0 + 0x1p-52, 0.0}, 2}, "1.000000000000000", "0.00", "1.000000000000000", "0.00"},
        {{{1e-20, 1.0}, {0.0, 2.0}, 2}, "0.000000000000000", "1.00", "0.000000000000000", "2.00"},
    };
    for (const Case& one : cases) {
        CoordinateLabels labels;
        label_coordinates(one.picture, labels);
        EXPECT_EQ(text_of(labels.first_x), one.first_x);
        EXPECT_EQ(text_of(labels.first_y), one.first_y);
        EXPECT_EQ(text_of(labels.second_x), one.second_x);
        EXPECT_EQ(text_of(labels.second_y), one.second_y);
    }
}

}  // namespace
}  // namespace quorvane::console
