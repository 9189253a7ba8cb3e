/*
 * Compares TERM exactly with the three types, so "dumb-x" or "DUMB" is taken to follow the
 * sequences.
 */
#include "console/posix/terminal_type.hpp"

#include <cstring>
#include <initializer_list>

namespace quorvane::console::terminal {

bool follows_cursor_control(const char* terminal_type) {
    if (terminal_type == nullptr) return true;
    for (const char* without_control : {"dumb", "emacs", "cons25"}) {
        if (std::strcmp(terminal_type, without_control) == 0) return false;
    }
    return true;
}

}  // namespace quorvane::console::terminal
