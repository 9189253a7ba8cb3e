/*
 * Reads the page terminal's bytes for the read-ahead buffer.
 */
#include "console/web/page_input.hpp"

#include "console/web/page_terminal.hpp"

namespace quorvane::console::web {

int PageInput::read_within(unsigned char* bytes, int room, int milliseconds) {
    const int got = quorvane_page_read(bytes, room, milliseconds);
    // A resize's -1 becomes 0, so the input never ends.
    return got > 0 ? got : 0;
}

}  // namespace quorvane::console::web
