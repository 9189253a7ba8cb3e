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

// Each axis keeps the screen's decimals unless its two values would then
// read alike though they differ, or a value that is not zero would read as
// zero: it then takes as many more as it needs, so that what the labels
// and the picture's description say matches where the dots are.
void label_coordinates(const LinePicture& picture, CoordinateLabels& labels);

}  // namespace quorvane::console
