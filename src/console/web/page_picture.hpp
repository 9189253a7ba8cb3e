#pragma once

#include "console/line_picture.hpp"

namespace quorvane::console::web {

// The page's picture of the line, beside its terminal. The binding hands
// every byte it displays to follow_displayed_output, so that the picture's
// caption is the equation exactly as the program wrote it.
void follow_displayed_output(const unsigned char* bytes, int count);
// Draws the two points and the line, replacing the picture before.
void picture_line_in_page(const LinePicture& picture);
// Takes the picture away, as the screen clear takes away the text.
void clear_page_picture();

}  // namespace quorvane::console::web
