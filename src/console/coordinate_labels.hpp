#pragma once

#include "console/line_picture.hpp"
#include "numbers/number_rendering.hpp"

namespace quorvane::console {

// The four coordinates of a picture as the screen shows them, each made by
// the program's own rendering, so that a dot's label reads exactly as the
// points do in the conversation.
struct CoordinateLabels {
    numbers::NumberText first_x;
    numbers::NumberText first_y;
    numbers::NumberText second_x;
    numbers::NumberText second_y;
};

void label_coordinates(const LinePicture& picture, CoordinateLabels& labels);

}  // namespace quorvane::console
