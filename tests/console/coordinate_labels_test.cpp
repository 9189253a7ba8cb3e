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

}  // namespace
}  // namespace quorvane::console
