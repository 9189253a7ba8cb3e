#include "console/coordinate_labels.hpp"

#include <string_view>

namespace quorvane::console {

namespace {

// A coordinate's text on the screen is never shorter than the field it is
// written in, so its label needs no field width to read the same.
constexpr int no_field_width = 0;
// The rendering serves no more decimals than this.
constexpr int most_decimals = 15;

void label(double coordinate, int decimals, numbers::NumberText& text) {
    numbers::render_number(coordinate, no_field_width, decimals, text);
}

void label_all(const LinePicture& picture, int decimals, CoordinateLabels& labels) {
    label(picture.first.x, decimals, labels.first_x);
    label(picture.first.y, decimals, labels.first_y);
    label(picture.second.x, decimals, labels.second_x);
    label(picture.second.y, decimals, labels.second_y);
}

std::string_view text_of(const numbers::NumberText& text) {
    return {text.characters, static_cast<std::size_t>(text.length)};
}

bool read_alike(const CoordinateLabels& labels) {
    return text_of(labels.first_x) == text_of(labels.second_x) && text_of(labels.first_y) == text_of(labels.second_y);
}

bool same_point(const LinePicture& picture) {
    return picture.first.x == picture.second.x && picture.first.y == picture.second.y;
}

}  // namespace

// Two different points whose labels would read alike get more decimals,
// both of them the same number, until their labels tell them apart or the
// rendering has no more to give.
void label_coordinates(const LinePicture& picture, CoordinateLabels& labels) {
    int decimals = picture.coordinate_decimals;
    label_all(picture, decimals, labels);
    if (same_point(picture)) return;
    while (read_alike(labels) && decimals < most_decimals) {
        decimals += 1;
        label_all(picture, decimals, labels);
    }
}

}  // namespace quorvane::console
