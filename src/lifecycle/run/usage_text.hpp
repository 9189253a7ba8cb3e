#pragma once

#include <string_view>

namespace quorvane::lifecycle {

// The command line in the words of the system the program runs on: its
// usage text, the end of each line the program writes there, and the
// system's own way of asking a program for help, if it has one.

// The usage text before the exit statuses, which every system shares, and
// after them; lines ended with '\n', written with the system's line end.
extern const std::string_view usage_opening;
extern const std::string_view usage_closing;

extern const std::string_view text_line_end;

// True for an argument that asks for the usage text besides --help.
bool asks_for_help_in_system_form(std::string_view argument);

}  // namespace quorvane::lifecycle
