#include "console/coordinate_labels.hpp"

#include <string_view>

namespace quorvane::console {

namespace {

// A coordinate's text on the screen is never shorter than the field it is
// written in, so its label needs no field width to read the same.
constexpr int no_field_width = 0;
// The rendering serves no more decimals than this.
constexpr int most_decimals = 15;

std::string_view text_of(const numbers::NumberText& text) {
    return {text.characters, static_cast<std::size_t>(text.length)};
}

// No digit but zeros: the text reads as zero, whatever the value was.
bool reads_as_zero(const numbers::NumberText& text) {
    return text_of(text).find_first_of("123456789") == std::string_view::npos;
}

// A label hides where its dot is when two different values read alike, or
// when a value that is not zero reads as zero.
bool hides_the_value(double first, double second, const numbers::NumberText& first_text,
                     const numbers::NumberText& second_text) {
    if (first != second && text_of(first_text) == text_of(second_text)) return true;
    return (first != 0.0 && reads_as_zero(first_text)) || (second != 0.0 && reads_as_zero(second_text));
}

// One axis at a time: both points' values of that axis with the same
// decimals, the screen's, or as many more as they take to stop hiding
// their values, until the rendering has no more to give.
void label_axis(double first, double second, int decimals, numbers::NumberText& first_text,
                numbers::NumberText& second_text) {
    for (;; ++decimals) {
        numbers::render_number(first, no_field_width, decimals, first_text);
        numbers::render_number(second, no_field_width, decimals, second_text);
        if (decimals >= most_decimals || !hides_the_value(first, second, first_text, second_text)) return;
    }
}

}  // namespace

void label_coordinates(const LinePicture& picture, CoordinateLabels& labels) {
    label_axis(picture.first.x, picture.second.x, picture.coordinate_decimals, labels.first_x, labels.second_x);
    label_axis(picture.first.y, picture.second.y, picture.coordinate_decimals, labels.first_y, labels.second_y);
}

}  // namespace quorvane::console
