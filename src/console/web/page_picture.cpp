#include "console/web/page_picture.hpp"

#include <string_view>

#include "console/coordinate_labels.hpp"
#include "console/shown_lines.hpp"

extern "C" {
// The page's picture of the line (web/page_library.js): the two points, each
// coordinate with the text the program rendered for it, and the caption.
// Texts cross as byte ranges of the program's memory, one byte a character.
void quorvane_page_draw_picture(double first_x, double first_y, double second_x, double second_y,
                                const char* first_x_label, int first_x_length, const char* first_y_label,
                                int first_y_length, const char* second_x_label, int second_x_length,
                                const char* second_y_label, int second_y_length, const char* caption,
                                int caption_length);
void quorvane_page_clear_picture();
}

namespace quorvane::console::web {

namespace {
ShownLines shown_lines;
CoordinateLabels labels;
}  // namespace

void follow_displayed_output(const unsigned char* bytes, int count) { shown_lines.take(bytes, count); }

void picture_line_in_page(const LinePicture& picture) {
    label_coordinates(picture, labels);
    const std::string_view caption = shown_lines.last_line_with_text();
    quorvane_page_draw_picture(picture.first.x, picture.first.y, picture.second.x, picture.second.y,
                               labels.first_x.characters, labels.first_x.length, labels.first_y.characters,
                               labels.first_y.length, labels.second_x.characters, labels.second_x.length,
                               labels.second_y.characters, labels.second_y.length, caption.data(),
                               static_cast<int>(caption.size()));
}

void clear_page_picture() {
    shown_lines.start_afresh();
    quorvane_page_clear_picture();
}

}  // namespace quorvane::console::web
