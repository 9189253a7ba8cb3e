#include "lifecycle/run/command_line.hpp"

#include <getopt.h>
#include <unistd.h>

#include <string_view>

#include "console/descriptors/descriptor_output.hpp"
#include "lifecycle/run/usage_text.hpp"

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

constexpr int standard_output = 1;
constexpr int standard_error = 2;

constexpr int help_option = 'h';
constexpr int version_option = 'v';
constexpr option long_options[] = {
    {"help", no_argument, nullptr, help_option},
    {"version", no_argument, nullptr, version_option},
    {nullptr, 0, nullptr, 0},
};
// No short options; the '+' stops at the first operand instead of looking
// past it, so whatever follows an operand is never taken for an option.
constexpr const char* short_options = "+";

constexpr std::string_view exit_statuses =
    "\n"
    "Exit status:\n"
    "  0        the run was ended with n and Enter (or the input ended there)\n"
    "  2        an unknown argument\n"
    "  100      the input ended before the dialogue had its answer\n"
    "  101      standard output refused a write\n"
    "  106      text that is not a number where a number was asked for\n"
    "  200-255  a fault such as division by zero or floating-point overflow\n"
    "Every status from 100 on comes with a run-time error report.\n";

constexpr std::string_view version_text = "quorvane " QUORVANE_VERSION
                                          "\n"
                                          "Copyright (c) 2026 the quorvane developers\n"
                                          "MIT License: free to use, copy, modify and distribute under its terms.\n"
                                          "The software is provided \"as is\", without warranty of any kind.\n";

// Writes every byte, or ends the process: text that cannot be written is a
// failure, not something to pass over in silence.
void write_all(int descriptor, std::string_view text) {
    if (console::write_whole(descriptor, text.data(), text.size())) return;
    if (descriptor == standard_output) {
        constexpr std::string_view refused = "quorvane: cannot write to standard output";
        console::write_whole(standard_error, refused.data(), refused.size());
        console::write_whole(standard_error, text_line_end.data(), text_line_end.size());
    }
    ::_exit(status_output_refused);
}

// Text kept with '\n' line ends, written with the system's own.
void write_lines(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const std::size_t line_end = text.find('\n');
        write_all(descriptor, text.substr(0, line_end));
        if (line_end == std::string_view::npos) return;
        write_all(descriptor, text_line_end);
        text.remove_prefix(line_end + 1);
    }
}

// The argument as typed, but with control bytes and DEL shown as '?', so
// the message stays one line, and a terminal shows it as it is, whatever
// was passed.
void write_argument_on_one_line(std::string_view argument) {
    char shown[256];
    while (!argument.empty()) {
        const std::size_t piece = argument.size() < sizeof shown ? argument.size() : sizeof shown;
        for (std::size_t index = 0; index < piece; ++index) {
            const auto byte = static_cast<unsigned char>(argument[index]);
            shown[index] = byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte);
        }
        write_all(standard_error, std::string_view(shown, piece));
        argument.remove_prefix(piece);
    }
}

[[noreturn]] void refuse_argument(std::string_view argument) {
    write_all(standard_error, "quorvane: unknown argument '");
    write_argument_on_one_line(argument);
    write_lines(standard_error, "'; see quorvane --help\n");
    ::_exit(status_unknown_argument);
}

[[noreturn]] void show_usage() {
    write_lines(standard_output, usage_opening);
    write_lines(standard_output, exit_statuses);
    write_lines(standard_output, usage_closing);
    ::_exit(status_done);
}

[[noreturn]] void show_version() {
    constexpr std::string_view revision = QUORVANE_SOURCE_REVISION;
    write_lines(standard_output, version_text);
    if (revision.empty()) {
        write_lines(standard_output, "Built from a source tree without version control.\n");
    } else {
        write_all(standard_output, "Built from git revision ");
        write_all(standard_output, revision);
        write_lines(standard_output, ".\n");
    }
    ::_exit(status_done);
}

}  // namespace

void handle_command_line(int argument_count, char* const* arguments) {
    bool help_asked = false;
    bool version_asked = false;
    opterr = 0;  // the refusal below is the one message
    for (;;) {
        const int examined = optind;
        const int found = getopt_long(argument_count, arguments, short_options, long_options, nullptr);
        if (found == help_option) {
            help_asked = true;
        } else if (found == version_option) {
            version_asked = true;
        } else if (found != -1) {
            refuse_argument(arguments[examined]);
        } else if (optind == examined && optind < argument_count && asks_for_help_in_system_form(arguments[optind])) {
            // Not after "--": that mark was taken when optind moved on.
            help_asked = true;
            ++optind;
        } else {
            break;
        }
    }
    if (optind < argument_count) refuse_argument(arguments[optind]);
    if (help_asked) show_usage();
    if (version_asked) show_version();
}

}  // namespace quorvane::lifecycle
