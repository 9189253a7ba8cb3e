#include "console/web/page_number_note.hpp"

extern "C" {
// The page's note of what a number read took (web/page_library.js). Texts
// cross as byte ranges of the program's memory, one byte a character.
void quorvane_page_number_taken(const char* token, int token_length, const char* rest, int rest_length, int held_more);
}

namespace quorvane::console::web {

void tell_page_number_taken(const streams::NumberTaken& taken) {
    quorvane_page_number_taken(taken.token.data(), static_cast<int>(taken.token.size()), taken.rest_of_line.data(),
                               static_cast<int>(taken.rest_of_line.size()), taken.line_held_more ? 1 : 0);
}

}  // namespace quorvane::console::web
