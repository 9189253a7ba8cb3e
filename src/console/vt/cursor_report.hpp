#pragma once

#include <optional>

namespace quorvane::console::terminal {

// The terminal's answer to the cursor-position query: ESC [ row ; column R.
struct CursorReport {
    int row;
    int column;
    int offset;  // where it begins among the bytes searched
    int length;
};

// The first complete report among the bytes; the bytes around it are typed
// keys.
std::optional<CursorReport> find_cursor_report(const unsigned char* bytes, int count);

}  // namespace quorvane::console::terminal
