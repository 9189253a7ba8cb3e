/*
 * Checks that follows_cursor_control turns down the exact names dumb, emacs and cons25, while
 * dumber, an empty name and a null pointer still get cursor control.
 */
#include "console/posix/terminal_type.hpp"

#include <gtest/gtest.h>

namespace quorvane::console::terminal {
namespace {

TEST(TerminalType, DumbEmacsAndCons25AreNotDrivenWithCursorControl) {
    for (const char* type : {"dumb", "emacs", "cons25"}) EXPECT_FALSE(follows_cursor_control(type)) << type;
    for (const char* type : {"xterm-256color", "screen", "linux", "dumber", ""})
        EXPECT_TRUE(follows_cursor_control(type)) << type;
    EXPECT_TRUE(follows_cursor_control(nullptr));
}

}  // namespace
}  // namespace quorvane::console::terminal
