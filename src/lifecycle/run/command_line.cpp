#include "lifecycle/run/command_line.hpp"

#include <unistd.h>

#include <cerrno>
#include <string_view>

// The configure step gives the project's version and the revision of the
// source tree it saw (empty when the tree is not a git checkout).
#ifndef QUORVANE_VERSION
#error "QUORVANE_VERSION is set by the build"
#endif
#ifndef QUORVANE_SOURCE_REVISION
#error "QUORVANE_SOURCE_REVISION is set by the build"
#endif

namespace quorvane::lifecycle {

namespace {

constexpr int status_done = 0;
constexpr int status_unknown_argument = 2;
// The status of a refused write on standard output, as in the dialogue.
constexpr int status_output_refused = 101;

constexpr std::string_view usage_text =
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
    "Options:\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and the source it was built from, and exit\n"
    "\n"
    "Exit status:\n"
    "  0        the run was ended with n and Enter (or the input ended there)\n"
    "  2        an unknown argument\n"
    "  100      the input ended before the dialogue had its answer\n"
    "  101      standard output refused a write\n"
    "  106      text that is not a number where a number was asked for\n"
    "  200-255  a fault such as division by zero or floating-point overflow\n"
    "Every status from 100 on comes with a run-time error report.\n"
    "\n"
    "The manual page, man quorvane, describes the whole dialogue.\n";

// Writes every byte, or ends the process: text that cannot be written is a
// failure, not something to pass over in silence.
void write_all(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (descriptor == STDOUT_FILENO) {
                constexpr std::string_view refused = "quorvane: cannot write to standard output\n";
                [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, refused.data(), refused.size());
            }
            ::_exit(status_output_refused);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The argument as typed, but with control bytes shown as '?', so the
// message stays one line whatever was passed.
void write_argument_on_one_line(std::string_view argument) {
    char shown[256];
    while (!argument.empty()) {
        const std::size_t piece = argument.size() < sizeof shown ? argument.size() : sizeof shown;
        for (std::size_t index = 0; index < piece; ++index) {
            const auto byte = static_cast<unsigned char>(argument[index]);
            shown[index] = byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte);
        }
        write_all(STDERR_FILENO, std::string_view(shown, piece));
        argument.remove_prefix(piece);
    }
}

[[noreturn]] void refuse_argument(std::string_view argument) {
    write_all(STDERR_FILENO, "quorvane: unknown argument '");
    write_argument_on_one_line(argument);
    write_all(STDERR_FILENO, "'; see quorvane --help\n");
    ::_exit(status_unknown_argument);
}

[[noreturn]] void show_usage() {
    write_all(STDOUT_FILENO, usage_text);
    ::_exit(status_done);
}

[[noreturn]] void show_version() {
    constexpr std::string_view revision = QUORVANE_SOURCE_REVISION;
    write_all(STDOUT_FILENO, "quorvane alpha-" QUORVANE_VERSION "\n");
    if (revision.empty()) {
        write_all(STDOUT_FILENO, "Built from a source tree without version control.\n");
    } else {
        write_all(STDOUT_FILENO, "Built from git revision ");
        write_all(STDOUT_FILENO, revision);
        write_all(STDOUT_FILENO, ".\n");
    }
    ::_exit(status_done);
}

}  // namespace

void handle_command_line(int argument_count, const char* const* arguments) {
    bool help_asked = false;
    for (int index = 1; index < argument_count; ++index) {
        const std::string_view argument = arguments[index];
        if (argument == "--help") {
            help_asked = true;
        } else if (argument != "--version") {
            refuse_argument(argument);
        }
    }
    if (help_asked) show_usage();
    if (argument_count > 1) show_version();
}

}  // namespace quorvane::lifecycle
