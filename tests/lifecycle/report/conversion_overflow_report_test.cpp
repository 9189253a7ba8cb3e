#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "lifecycle/report/image_offset.hpp"
#include "numbers/text_to_number.hpp"
#include "streams/text_reading.hpp"
#include "streams/text_stream.hpp"
#include "support/program_run.hpp"
#include "support/report_shape.hpp"
#include "support/routine_as_program.hpp"

// An overflow inside the conversion of a typed number: the report names the
// same chain of routines on every processor and from every compiler, the
// conversion, the number read that called it, the routine that read, and
// the entry point; nothing the compiler chose to keep out of line adds a
// line, and nothing it inlined takes one away.

namespace quorvane::testing_support {
namespace {

// The conversion's software arithmetic is inlined into it.
constexpr std::uint32_t longest_conversion = 64 * 1024;
constexpr std::uint32_t longest_number_read = 4 * 1024;
constexpr std::uint32_t longest_reading_routine = 1024;

bool lies_within(const std::string& location, const void* routine, std::uint32_t longest) {
    const std::uint32_t offset = static_cast<std::uint32_t>(std::stoul(location, nullptr, 16));
    const std::uint32_t start = lifecycle::image_offset(routine);
    return offset >= start && offset - start < longest;
}

const void* conversion() { return reinterpret_cast<const void*>(&numbers::text_to_number); }
const void* number_read() { return reinterpret_cast<const void*>(&streams::read_number); }

const char* line_to_read = nullptr;

// A line on an input stream of its own, as the line fetch would leave it.
[[noreturn, gnu::noinline]] void read_the_line() {
    static streams::TextStream line_stream;
    line_stream.mode = streams::StreamMode::input;
    const std::size_t length = std::strlen(line_to_read);
    std::memcpy(line_stream.buffer, line_to_read, length);
    line_stream.position = 0;
    line_stream.end = static_cast<std::int32_t>(length);
    streams::read_number(line_stream);
    _exit(0);
}

TEST(ConversionOverflowReport, NamesTheConversionTheNumberReadAndTheirCaller) {
    for (const char* line : {"1e5000\r\n", "-1e4933\r\n", "1e99999\r\n", "1e2147483648\r\n", "1e4933x\r\n"}) {
        SCOPED_TRACE(line);
        line_to_read = line;
        const ChildRun run = run_as_program(read_the_line);
        EXPECT_EQ(run.exit_code, 205);
        const ReportShape report = report_shape(run.output);
        ASSERT_TRUE(report.found) << run.output;
        ASSERT_EQ(report.backtrace.size(), 3u) << run.output;
        EXPECT_TRUE(lies_within(report.location, conversion(), longest_conversion)) << report.location;
        EXPECT_FALSE(lies_within(report.location, number_read(), longest_number_read)) << report.location;
        EXPECT_TRUE(lies_within(report.backtrace[0], number_read(), longest_number_read)) << report.backtrace[0];
        EXPECT_TRUE(
            lies_within(report.backtrace[1], reinterpret_cast<const void*>(&read_the_line), longest_reading_routine))
            << report.backtrace[1];
    }
}

// The program itself, with the inputs that once gave reports of three, four
// or five lines depending on the build. The chain out of the conversion ends
// as every stop in the dialogue does; the return into the dialogue lies just
// before the check after the same read, where a refused number stops.
TEST(ConversionOverflowReport, TheProgramsReportWalksOutThroughTheDialogue) {
    struct Stop {
        const char* what;
        std::string overflowing;
        std::string refused;
    };
    const Stop stops[] = {
        {"1e5000 at the first x", "y\n1e5000\n", "y\nabc\n"},
        {"-1e4933 at the first x", "y\n-1e4933\n", "y\nabc\n"},
        {"1e99999 at the first y of a second cycle's walkthrough", "y\n1\n5\n3\n9\ny\np\ny\n1\n1e99999\n",
         "y\n1\n5\n3\n9\ny\np\ny\n1\nabc\n"},
        {"1e2147483648 after an upper-case Y", "Y\n1e2147483648\n", "Y\nabc\n"},
    };
    std::string return_into_number_read;
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.what);
        const ProgramRun overflowed = run_program(stop.overflowing);
        const ProgramRun refused = run_program(stop.refused);
        EXPECT_EQ(overflowed.exit_code, 205);
        EXPECT_EQ(refused.exit_code, 106);
        const ReportShape overflow = report_shape(overflowed.output);
        const ReportShape refusal = report_shape(refused.output);
        ASSERT_TRUE(overflow.found && refusal.found) << overflowed.output << refused.output;
        ASSERT_EQ(overflow.backtrace.size(), 3u) << overflowed.output;
        ASSERT_EQ(refusal.backtrace.size(), 1u) << refused.output;
        EXPECT_EQ(overflow.backtrace[2], refusal.backtrace[0]);
        const unsigned long into_dialogue = std::stoul(overflow.backtrace[1], nullptr, 16);
        const unsigned long check_after_read = std::stoul(refusal.location, nullptr, 16);
        EXPECT_GT(check_after_read, into_dialogue);
        EXPECT_LE(check_after_read - into_dialogue, 64u) << overflow.backtrace[1] << " " << refusal.location;
        // One call of the conversion in the number read.
        if (return_into_number_read.empty()) return_into_number_read = overflow.backtrace[0];
        EXPECT_EQ(overflow.backtrace[0], return_into_number_read);
    }
}

}  // namespace
}  // namespace quorvane::testing_support
