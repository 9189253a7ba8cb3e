#include "console/coordinate_labels.hpp"

namespace quorvane::console {

namespace {

// A coordinate's text on the screen is never shorter than the field it is
// written in, so its label needs no field width to read the same.
constexpr int no_field_width = 0;

void label(double coordinate, int decimals, numbers::NumberText& text) {
    numbers::render_number(coordinate, no_field_width, decimals, text);
}

}  // namespace

void label_coordinates(const LinePicture& picture, CoordinateLabels& labels) {
    label(picture.first.x, picture.coordinate_decimals, labels.first_x);
    label(picture.first.y, picture.coordinate_decimals, labels.first_y);
    label(picture.second.x, picture.coordinate_decimals, labels.second_x);
    label(picture.second.y, picture.coordinate_decimals, labels.second_y);
}

}  // namespace quorvane::console
