#include "console/web/page_picture.hpp"

#include <emscripten.h>

#include <string_view>

#include "console/coordinate_labels.hpp"
#include "console/shown_lines.hpp"

// The page registers its picture as Module.linePicture, an object with
// draw(picture) and clear(); a page without one simply shows no picture.
// Texts cross as byte ranges of the program's memory, one byte a character.

EM_JS(void, draw_in_page,
      (double first_x, double first_y, double second_x, double second_y, const char* first_x_label,
       int first_x_length, const char* first_y_label, int first_y_length, const char* second_x_label,
       int second_x_length, const char* second_y_label, int second_y_length, const char* caption,
       int caption_length),
      {
          if (!Module.linePicture) return;
          const text = (address, length) => String.fromCharCode.apply(null, HEAPU8.subarray(address, address + length));
          Module.linePicture.draw({
              first: {x: first_x, y: first_y, xText: text(first_x_label, first_x_length),
                      yText: text(first_y_label, first_y_length)},
              second: {x: second_x, y: second_y, xText: text(second_x_label, second_x_length),
                       yText: text(second_y_label, second_y_length)},
              caption: text(caption, caption_length)
          });
      });

EM_JS(void, clear_in_page, (), {
    if (Module.linePicture) Module.linePicture.clear();
});

namespace quorvane::console::web {

namespace {
ShownLines shown_lines;
CoordinateLabels labels;
}  // namespace

void follow_displayed_output(const unsigned char* bytes, int count) { shown_lines.take(bytes, count); }

void picture_line_in_page(const LinePicture& picture) {
    label_coordinates(picture, labels);
    const std::string_view caption = shown_lines.last_line_with_text();
    draw_in_page(picture.first.x, picture.first.y, picture.second.x, picture.second.y, labels.first_x.characters,
                 labels.first_x.length, labels.first_y.characters, labels.first_y.length,
                 labels.second_x.characters, labels.second_x.length, labels.second_y.characters,
                 labels.second_y.length, caption.data(), static_cast<int>(caption.size()));
}

void clear_page_picture() {
    shown_lines.start_afresh();
    clear_in_page();
}

}  // namespace quorvane::console::web
