/*
 * Lets a test run a body in a separate process by starting the test program again on the current
 * test alone. In the parent, next_call_number numbers each run_in_child call of a test,
 * run_call_in_child starts the child and remember_result keeps what it gave. Before each start,
 * every result kept so far goes to a temporary file whose name travels with the call number and
 * the pipe's write handle in environment variables. In the child, is_the_call_to_run picks the
 * matching call and redirects standard input and output, while earlier_result hands earlier calls
 * the parent's results. The counter and kept results belong to one test and reset when the current
 * test changes.
 */
#include "support/child_process.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include "support/windows/process.hpp"

namespace quorvane::testing_support::windows_child {

namespace {

constexpr char call_variable[] = "QUORVANE_CHILD_CALL";
constexpr char output_variable[] = "QUORVANE_CHILD_OUTPUT";
constexpr char earlier_variable[] = "QUORVANE_CHILD_EARLIER";

// The test whose calls are being counted; a different current test resets the count and the kept
// results.
const ::testing::TestInfo* counted_test = nullptr;
int calls_counted = 0;
// Keyed by call number, so results are written in call order.
std::map<int, ChildRun> parent_results;

std::string current_test_name() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "." + test->name();
}

// One result a line: the call, the exit code, the output's length, then the
// output's bytes.
void write_earlier_results(const std::string& path) {
    // Binary mode keeps the bytes exactly, since the reader relies on the recorded length; text
    // mode would turn each "\n" into "\r\n".
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) throw std::runtime_error("no file for earlier results");
    for (const auto& [call, run] : parent_results) {
        // Call 2 exiting with 3 after writing "ab" gives the line "2 3 2" and then the two bytes
        // "ab", with nothing between them and the next line.
        std::fprintf(file, "%d %d %zu\n", call, run.exit_code, run.output.size());
        std::fwrite(run.output.data(), 1, run.output.size(), file);
    }
    std::fclose(file);
}

}  // namespace

int next_call_number() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test != counted_test) {
        counted_test = test;
        calls_counted = 0;
        parent_results.clear();
    }
    // Pre-increment makes the first call of a test number 1.
    return ++calls_counted;
}

// A second record for the same call number replaces the first.
void remember_result(int call, const ChildRun& run) { parent_results[call] = run; }

bool is_the_call_to_run(int call) {
    const char* wanted = std::getenv(call_variable);
    // Without the variable this is the parent; in a child, every call but the chosen one returns
    // false.
    if (wanted == nullptr || std::atoi(wanted) != call) return false;
    const char* output = std::getenv(output_variable);
    // The handle value was written in decimal by run_call_in_child; an inherited handle has the
    // same value in the child.
    const HANDLE pipe = reinterpret_cast<HANDLE>(std::strtoull(output, nullptr, 10));
    const HANDLE nothing = open_nothing_for_reading();
    // The C library's descriptors 0 and 1 as well, unchanged bytes, for
    // bodies that write with it.
    std::fflush(stdout);
    _dup2(_open_osfhandle(reinterpret_cast<intptr_t>(nothing), _O_RDONLY | _O_BINARY), 0);
    _dup2(_open_osfhandle(reinterpret_cast<intptr_t>(pipe), _O_WRONLY | _O_BINARY), 1);
    // The Win32 standard handles are set too, so bodies writing through the system rather than the
    // C library also reach the pipe.
    SetStdHandle(STD_INPUT_HANDLE, nothing);
    SetStdHandle(STD_OUTPUT_HANDLE, pipe);
    return true;
}

ChildRun earlier_result(int call) {
    const char* path = std::getenv(earlier_variable);
    std::FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
    // With no file, or no record for this call, the result is empty output and exit code 0.
    ChildRun run{"", 0, 0};
    if (file == nullptr) return run;
    int recorded_call = 0;
    int exit_code = 0;
    std::size_t size = 0;
    // Each record must be a three-number header followed at once by a newline; a malformed header
    // or the end of the file stops the search.
    while (std::fscanf(file, "%d %d %zu", &recorded_call, &exit_code, &size) == 3 && std::fgetc(file) == '\n') {
        std::string output(size, '\0');
        // A record shorter than its stated length ends the search.
        if (std::fread(output.data(), 1, size, file) != size) break;
        if (recorded_call == call) {
            run = {output, exit_code, 0};
            break;
        }
    }
    std::fclose(file);
    return run;
}

// Ends the child with exit code 0 at once, so nothing after the body in the test runs in it.
void end_child() { ExitProcess(0); }

ChildRun run_call_in_child(int call) {
    // The child reads this file while it runs, so it is written before the child starts.
    const std::string earlier = temporary_file_name();
    write_earlier_results(earlier);
    OutputPipe pipe = make_output_pipe();
    // The child inherits the parent's environment at creation, so the values are set here and
    // cleared right after the start.
    SetEnvironmentVariableA(call_variable, std::to_string(call).c_str());
    SetEnvironmentVariableA(output_variable, std::to_string(reinterpret_cast<std::uintptr_t>(pipe.write_end)).c_str());
    SetEnvironmentVariableA(earlier_variable, earlier.c_str());
    const std::string command =
        "\"" + own_program_path() + "\" --gtest_filter=" + current_test_name() + " --gtest_brief=1";
    // The test framework's own output goes nowhere; the body's goes to the
    // pipe, whose handle the child inherits by number.
    const HANDLE nothing = open_nothing_for_writing();
    const HANDLE process = start_process(command, open_nothing_for_reading(), nothing);
    SetEnvironmentVariableA(call_variable, nullptr);
    SetEnvironmentVariableA(output_variable, nullptr);
    SetEnvironmentVariableA(earlier_variable, nullptr);
    // The parent's copy of the write end must be closed, or the pipe never reports its end and
    // read_to_end would wait forever.
    CloseHandle(pipe.write_end);
    // Reading before waiting keeps a child that fills the pipe from blocking against a parent that
    // is not reading.
    std::string output = read_to_end(pipe.read_end);
    CloseHandle(pipe.read_end);
    const int exit_code = wait_for_exit_code(process);
    // Removed only after the child has exited, since the child reads it.
    DeleteFileA(earlier.c_str());
    return {std::move(output), exit_code, 0};
}

}  // namespace quorvane::testing_support::windows_child
