#pragma once

namespace quorvane::lifecycle {

// Settles the arguments before the program starts anything, and checks
// every one of them before it acts on any. --help and --version (or a
// unique abbreviation of either) write their text on standard output and
// end the process with status 0; any other argument, an operand after "--"
// included, is named in one line on standard error and ends it with status
// 2, so a mistyped option never starts the dialogue or touches the
// terminal. Returns only when there is no argument but "--".
void handle_command_line(int argument_count, char* const* arguments);

}  // namespace quorvane::lifecycle
