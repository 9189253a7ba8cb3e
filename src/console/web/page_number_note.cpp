#include "console/web/page_number_note.hpp"

#include <emscripten.h>

// The page registers Module.quorvanePage.numberTaken(token, rest, heldMore);
// the texts cross as byte ranges of the program's memory in its 8-bit
// character set, which the page decodes as such.
EM_JS(void, number_taken_in_page,
      (const char* token, int token_length, const char* rest, int rest_length, int held_more), {
          const page = Module.quorvanePage;
          if (!page || !page.numberTaken) return;
          const bytes = (address, length) => HEAPU8.slice(address, address + length);
          page.numberTaken(bytes(token, token_length), bytes(rest, rest_length), held_more !== 0);
      });

namespace quorvane::console::web {

void tell_page_number_taken(const streams::NumberTaken& taken) {
    number_taken_in_page(taken.token.data(), static_cast<int>(taken.token.size()), taken.rest_of_line.data(),
                         static_cast<int>(taken.rest_of_line.size()), taken.line_held_more ? 1 : 0);
}

}  // namespace quorvane::console::web
