// The whole program on arbitrary standard input, in plain mode: the program
// of this build runs as a child with the input in a file and its output in
// another. It must end in time, by itself, and only as the dialogue can end:
// the normal exit (0), the end of the input (100), text that is not a
// number (106) or a number too large to store (205). The dialogue target
// runs the same dialogue far faster inside its own process; this one is the
// only target that sees the real run-time error report and exit code, and
// runs less often.
//
// The child's coverage never reaches libFuzzer, so the target tells it what
// the run showed instead: each road of the dialogue that the output bears
// witness to, and how often, is a call of a function of its own, which the
// coverage of this target counts. Inputs that reach a new road or go it more
// often are kept, and the corpus does not shrink to a few bytes.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "support/child_process.hpp"
#include "support/dialogue_texts.hpp"

namespace {

// Generous beside the few milliseconds a run takes, even with sanitizers:
// only a program that waits for input it will never get comes near it.
constexpr int run_time_limit_ms = 10'000;

const std::string& banner = quorvane::testing_support::dialogue_texts::piped_banner;
const std::string& credits_line = quorvane::testing_support::dialogue_texts::piped_credits_line;

void check(bool property) {
    if (!property) __builtin_trap();
}

int memory_file(const char* name) {
    const int descriptor = memfd_create(name, MFD_CLOEXEC);
    check(descriptor >= 0);
    return descriptor;
}

void write_all(int descriptor, const std::uint8_t* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(descriptor, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        check(written > 0);
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

std::string read_all_from_start(int descriptor) {
    std::string bytes;
    char chunk[65536];
    check(::lseek(descriptor, 0, SEEK_SET) == 0);
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        check(got >= 0);
        if (got == 0) return bytes;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

// The child's three standard descriptors, each a file in memory.
struct ChildFiles {
    int input = memory_file("dialogue-input");
    int output = memory_file("dialogue-output");
    int errors = memory_file("dialogue-errors");
    ~ChildFiles() {
        ::close(input);
        ::close(output);
        ::close(errors);
    }
};

pid_t start_program(const ChildFiles& files) {
    const char* const arguments[] = {QUORVANE_BINARY, nullptr};
    const pid_t child = quorvane::testing_support::start_program(arguments, {files.input, files.output, files.errors});
    check(child > 0);
    return child;
}

bool ended_in_time(pid_t child) {
    return quorvane::testing_support::ends_within(child, std::chrono::milliseconds(run_time_limit_ms));
}

int wait_status(pid_t child) {
    const int status = quorvane::testing_support::wait_for_end(child);
    check(status != -1);
    return status;
}

// What marks each road in the output.
constexpr std::string_view road_marks[] = {
    "Enter first 'x' ",
    "Showing slope.",
    "Not showing slope.",
    "y = ",
    "The Equation:",
    "x = ",
    "The two points are the same",
    "E+",
    "-0.00",
    "Do you want to try again (y or n)? ",
    "This was produced",
};
constexpr int road_count = static_cast<int>(std::size(road_marks));
// libFuzzer tells counts apart in powers of two; past this they add nothing.
constexpr int counted_passes = 64;

template <int Road>
[[gnu::noinline]] void road_taken() {
    asm volatile("");
}

template <int... Roads>
constexpr auto road_table(std::integer_sequence<int, Roads...>) {
    return std::array<void (*)(), sizeof...(Roads)>{road_taken<Roads>...};
}

// One more entry for each way to end, so that the kind of end counts too.
constexpr int end_kinds = 4;
constexpr auto roads = road_table(std::make_integer_sequence<int, road_count + end_kinds>{});

void tell_roads(std::string_view shown, int exit_code) {
    for (int road = 0; road < road_count; ++road) {
        int passes = 0;
        for (std::size_t at = shown.find(road_marks[road]); at != std::string_view::npos && passes < counted_passes;
             at = shown.find(road_marks[road], at + 1)) {
            roads[static_cast<std::size_t>(road)]();
            ++passes;
        }
    }
    const int end_kind = exit_code == 0 ? 0 : exit_code == 100 ? 1 : exit_code == 106 ? 2 : 3;
    roads[static_cast<std::size_t>(road_count + end_kind)]();
}

bool ends_with(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool every_line_ends_cr_lf(std::string_view text) {
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        if (at == 0 || text[at - 1] != '\r') return false;
    }
    return true;
}

// The properties of one run; gives what is wrong, or null.
const char* violated_property(int status, std::string_view shown) {
    if (!WIFEXITED(status)) return "the program was ended by a signal";
    const int exit_code = WEXITSTATUS(status);
    if (exit_code != 0 && exit_code != 100 && exit_code != 106 && exit_code != 205) return "unexpected exit code";
    if (!shown.starts_with(banner)) return "the output does not begin with the banner";
    // In plain mode nothing is echoed, so no line feed typed in the input
    // reaches the output, and every line written ends CR LF.
    if (!every_line_ends_cr_lf(shown)) return "a line of the output does not end CR LF";
    if (exit_code == 0) {
        if (!ends_with(shown, credits_line)) return "the normal exit came without the credits line last";
    } else {
        const std::string report_start = "Runtime error " + std::to_string(exit_code) + " at $";
        if (shown.find(report_start) == std::string_view::npos) return "the stop came without its report";
    }
    return nullptr;
}

[[noreturn]] void fail(const char* what, int status, const std::string& shown, int errors) {
    std::fprintf(stderr, "dialogue_fuzz: %s (wait status %#x)\n--- output:\n%s\n--- standard error:\n%s\n", what,
                 status, shown.c_str(), read_all_from_start(errors).c_str());
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ChildFiles files;
    write_all(files.input, data, size);
    check(::lseek(files.input, 0, SEEK_SET) == 0);

    const pid_t child = start_program(files);
    if (!ended_in_time(child)) {
        ::kill(child, SIGKILL);
        const int status = wait_status(child);
        fail("the program did not end in time", status, read_all_from_start(files.output), files.errors);
    }
    const int status = wait_status(child);
    const std::string shown = read_all_from_start(files.output);
    if (const char* what = violated_property(status, shown)) fail(what, status, shown, files.errors);
    tell_roads(shown, WEXITSTATUS(status));
    return 0;
}
