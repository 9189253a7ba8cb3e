/*
 * The POSIX wording of the command line: a shell pipe example, a pointer to the manual page, '\n'
 * line ends and no system form of help.
 */
#include "lifecycle/run/usage_text.hpp"

namespace quorvane::lifecycle {

// The doubled backslashes come out as \n, which printf in the shown pipe turns into line ends.
const std::string_view usage_opening =
    "Usage: quorvane [--help | --version]\n"
    "\n"
    "Asks for two points and prints the equation of the straight line through\n"
    "them, in slope-intercept or in point-slope form. The program is\n"
    "interactive: it asks one question at a time and takes one typed line as\n"
    "the answer. On a terminal it does its own echo and line editing; with\n"
    "standard input or standard output on a file or a pipe it reads plain\n"
    "lines and writes plain text, for example\n"
    "\n"
    "    printf 'Y\\n1\\n2\\n3\\n5\\nn\\n\\n' | quorvane\n"
    "\n"
    "Options (a unique abbreviation such as --vers is taken too):\n"
    "  --help     show this text and exit\n"
    "  --version  show the version, the copyright and the licence, and exit\n";

const std::string_view usage_closing =
    "\n"
    "The manual page, man quorvane, describes the whole dialogue.\n";

// write_lines puts this in place of each '\n', so here the text goes out byte for byte.
const std::string_view text_line_end = "\n";

// POSIX has no such form, so only --help and its abbreviations show the usage text.
bool asks_for_help_in_system_form(std::string_view) { return false; }

}  // namespace quorvane::lifecycle
