// The built program's command line: what --help and --version write, and
// that any other argument is refused before anything starts, on a pipe and
// on a terminal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/child_process.hpp"
#include "support/pseudo_terminal.hpp"

namespace quorvane::testing_support {
namespace {

struct CommandLineRun {
    ChildRun run;        // standard output and how the program ended
    std::string errors;  // every byte written on standard error
};

// The program's path, then the arguments, null-terminated.
std::vector<const char*> argument_vector(const std::vector<std::string>& arguments) {
    std::vector<const char*> vector{QUORVANE_BINARY};
    for (const std::string& argument : arguments) vector.push_back(argument.c_str());
    vector.push_back(nullptr);
    return vector;
}

std::string contents(std::FILE* file) {
    std::rewind(file);
    return read_to_end(::fileno(file));
}

// Standard input on /dev/null, so a program that ignored its arguments would
// meet the end of its input and stop with 100 instead of waiting.
CommandLineRun run_with_arguments(std::vector<std::string> arguments) {
    std::FILE* errors = std::tmpfile();
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const ChildRun run = run_to_end(argument_vector(arguments).data(), nothing, ::fileno(errors));
    ::close(nothing);
    CommandLineRun result{run, contents(errors)};
    std::fclose(errors);
    return result;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) lines.push_back(text.substr(start) + "<no line end>");
    return lines;
}

TEST(CommandLine, HelpTellsUsageOptionsStatusesAndManual) {
    const CommandLineRun help = run_with_arguments({"--help"});
    EXPECT_EQ(help.run.exit_code, 0);
    EXPECT_EQ(help.errors, "");
    const std::vector<std::string> lines = lines_of(help.run.output);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Usage: quorvane [--help | --version]");
    for (const char* expected :
         {"  --help ", "  --version ", "  0 ", "  2 ", "  100 ", "  106 ", "| quorvane", "man quorvane"}) {
        EXPECT_NE(help.run.output.find(expected), std::string::npos) << "no \"" << expected << "\" in the usage";
    }
    EXPECT_EQ(help.run.output.find('\r'), std::string::npos) << "the usage is plain text with line feeds";
    EXPECT_EQ(run_with_arguments({"--version", "--help"}).run.output, help.run.output) << "--help wins";
}

TEST(CommandLine, VersionTellsReleaseCopyrightLicenceAndOrigin) {
    const CommandLineRun version = run_with_arguments({"--version"});
    EXPECT_EQ(version.run.exit_code, 0);
    EXPECT_EQ(version.errors, "");
    const std::vector<std::string> lines = lines_of(version.run.output);
    ASSERT_EQ(lines.size(), 5u) << version.run.output;
    EXPECT_EQ(lines[0], "quorvane " QUORVANE_VERSION);
    EXPECT_EQ(lines[1], "Copyright (c) 2026 the quorvane developers");
    EXPECT_EQ(lines[2].rfind("MIT License", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], "The software is provided \"as is\", without warranty of any kind.");
    const std::string revision = QUORVANE_SOURCE_REVISION;
    if (revision.empty()) {
        EXPECT_EQ(lines[4], "Built from a source tree without version control.");
    } else {
        EXPECT_EQ(lines[4], "Built from git revision " + revision + ".");
        // The revision names a commit of the tree it was built from.
        const std::string commit = revision.substr(0, revision.find("-dirty"));
        const std::string lookup = "git -C '" QUORVANE_SOURCE_DIR "' cat-file -e '" + commit + "^{commit}' 2>/dev/null";
        EXPECT_EQ(std::system(lookup.c_str()), 0) << "no commit " << commit;
    }
}

// The version is spelt one way wherever it is told.
TEST(CommandLine, VersionIsSpeltAsInTheManualAndThePackage) {
    std::ifstream manual(QUORVANE_MANUAL_PAGE);
    std::string header;
    std::getline(manual, header);
    EXPECT_NE(header.find("\"quorvane " QUORVANE_VERSION "\""), std::string::npos) << header;
    std::ifstream changelog(std::string(QUORVANE_SOURCE_DIR) + "/packaging/changelog");
    std::string entry;
    std::getline(changelog, entry);
    EXPECT_EQ(entry.rfind("quorvane (" QUORVANE_VERSION ") ", 0), 0u) << entry;
}

// As getopt_long takes them: a unique abbreviation names its option, and
// "--" ends the options, so with nothing after it the dialogue starts (and
// meets the end of its input at once).
TEST(CommandLine, AbbreviationsAndTheEndOfOptions) {
    EXPECT_EQ(run_with_arguments({"--vers"}).run.output, run_with_arguments({"--version"}).run.output);
    EXPECT_EQ(run_with_arguments({"--h"}).run.output, run_with_arguments({"--help"}).run.output);
    const CommandLineRun ended = run_with_arguments({"--"});
    EXPECT_EQ(ended.run.exit_code, 100);
    EXPECT_EQ(ended.run.output.rfind("Quorvane\r\n", 0), 0u) << ended.run.output;
}

struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string named;  // the argument as the message shows it
};

// Test listings name the case, not its bytes.
void PrintTo(const RefusedCase& refused, std::ostream* out) { *out << refused.name; }

class RefusedArgument : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedArgument, OneLineOnStandardErrorAndStatus2) {
    const CommandLineRun refused = run_with_arguments(GetParam().arguments);
    EXPECT_EQ(refused.run.exit_code, 2);
    EXPECT_EQ(refused.run.output, "") << "nothing on standard output";
    EXPECT_EQ(refused.errors, "quorvane: unknown argument '" + GetParam().named + "'; see quorvane --help\n");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusedArgument,
    ::testing::Values(RefusedCase{"an_unknown_option", {"--bogus"}, "--bogus"},
                      RefusedCase{"a_short_option", {"-h"}, "-h"}, RefusedCase{"a_word", {"help"}, "help"},
                      RefusedCase{"an_option_with_a_value", {"--help=all"}, "--help=all"},
                      RefusedCase{"an_operand_after_the_end_of_options", {"--", "x"}, "x"},
                      RefusedCase{"an_option_after_the_end_of_options", {"--", "--help"}, "--help"},
                      RefusedCase{"an_unknown_option_after_help", {"--help", "--bogus"}, "--bogus"},
                      RefusedCase{"a_cluster_of_short_options", {"-hv"}, "-hv"},
                      RefusedCase{"an_empty_argument", {""}, ""},
                      RefusedCase{"a_known_option_then_an_unknown_one", {"--version", "extra"}, "extra"},
                      RefusedCase{"the_first_unknown_of_several", {"one", "--help", "two"}, "one"},
                      RefusedCase{"control_bytes_shown_as_question_marks", {"a\nb\x1b[2J"}, "a?b?[2J"},
                      RefusedCase{"a_delete_byte_shown_as_a_question_mark",
                                  {"a\x7f"
                                   "b"},
                                  "a?b"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Runs the program with the terminal as its standard input and output and
// the controlling terminal of its session, standard error on the file; a
// program that does not end within a few seconds is killed, as it would be
// when it waits for a key.
int run_on_terminal(const PseudoTerminal& terminal, const std::vector<std::string>& arguments, std::FILE* errors) {
    StartOptions on_this_terminal = alone;
    on_this_terminal.controlling_terminal = terminal.device().c_str();
    const pid_t child = start_program(argument_vector(arguments).data(), {-1, -1, ::fileno(errors)}, on_this_terminal);
    if (child < 0) return -1;
    const int status = wait_for_end_within(child, std::chrono::seconds(5)).status;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CommandLine, OnATerminalTheSettingsStayAsTheyWere) {
    struct TerminalCase {
        std::string argument;
        int status;
    };
    for (const TerminalCase& each :
         {TerminalCase{"--bogus", 2}, TerminalCase{"--help", 0}, TerminalCase{"--version", 0}}) {
        PseudoTerminal terminal;
        ASSERT_TRUE(terminal.available());
        // Held open throughout, so the terminal's settings outlive the
        // program and can be read after it.
        const int held_open = terminal.open_device(false);
        std::FILE* errors = std::tmpfile();
        const std::string before = terminal.settings();
        ASSERT_FALSE(before.empty()) << "stty read nothing";
        EXPECT_EQ(run_on_terminal(terminal, {each.argument}, errors), each.status) << each.argument;
        EXPECT_EQ(terminal.settings(), before) << each.argument;
        if (each.status == 2) {
            EXPECT_EQ(terminal.read_shown(100), "") << "not a byte on the terminal, not even an escape sequence";
            EXPECT_EQ(contents(errors), "quorvane: unknown argument '--bogus'; see quorvane --help\n");
        }
        std::fclose(errors);
        ::close(held_open);
    }
}

}  // namespace
}  // namespace quorvane::testing_support
