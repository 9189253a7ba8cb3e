/*
 * The Windows wording of the command line: usage text for a console window, CR LF line ends, and
 * /? as the system's own request for help.
 */
#include "lifecycle/run/usage_text.hpp"

namespace quorvane::lifecycle {

// Windows users read this in a console window or in a file of their own:
// Windows words, no manual page, no Unix shell.
const std::string_view usage_opening =
    "Usage: quorvane.exe [--help | /? | --version]\n"
    "\n"
    "Asks for two points and prints the equation of the straight line through\n"
    "them, in slope-intercept or in point-slope form. The program is\n"
    "interactive: it asks one question at a time and takes one typed line as\n"
    "the answer. In a console window it does its own echo and line editing;\n"
    "with standard input or standard output on a file or a pipe it reads plain\n"
    "lines and writes plain text. For example, with the answers Y, 1, 2, 3, 5,\n"
    "n and an empty line, one to a line, in answers.txt:\n"
    "\n"
    "    type answers.txt | quorvane.exe\n"
    "\n"
    "Options (a unique abbreviation such as --vers is taken too):\n"
    "  --help, /?  show this text and exit\n"
    "  --version   show the version, the copyright and the licence, and exit\n";

// Follows the exit statuses with no blank line between them, so the Ctrl+C status reads as part of
// that list.
const std::string_view usage_closing =
    "Ctrl+C ends the program at once with the system's own status, 0xC000013A,\n"
    "and no report.\n"
    "\n"
    "README.txt, next to the program, describes the whole dialogue.\n";

// write_lines writes each '\n' of the texts as this pair, the line end of Windows consoles and
// text files.
const std::string_view text_line_end = "\r\n";

// An exact match only: "/H" or "/help" are refused as unknown. handle_command_line asks this only
// of an operand that getopt_long stopped at, never of one after "--".
bool asks_for_help_in_system_form(std::string_view argument) { return argument == "/?"; }

}  // namespace quorvane::lifecycle
