#include <gtest/gtest.h>
#include <unistd.h>

#include "support/fault_routines.hpp"
#include "support/report_shape.hpp"
#include "support/routine_as_program.hpp"

// ARMv7-A divides integers in the runtime's routine, which sends the thread
// SIGFPE on a zero divisor: the stop is the division by zero all the same,
// and its backtrace starts at the dividing routine's frame.

namespace quorvane::testing_support {
namespace {

volatile int integer_one = 1, integer_zero = 0;
volatile int integer_result;

[[noreturn, gnu::noinline]] void integer_division_by_zero() {
    frame_set_up();
    integer_result = integer_one / integer_zero;
    _exit(0);
}

TEST(IntegerDivision, ByZeroStopsWithTheDivisionByZeroFromTheDividingRoutine) {
    const ChildRun run = run_as_program(integer_division_by_zero);
    EXPECT_EQ(run.exit_code, 200);
    const ReportShape report = report_shape(run.output);
    ASSERT_TRUE(report.found) << run.output;
    EXPECT_EQ(report.number, 200);
    EXPECT_EQ(report.backtrace.size(), 1u) << "the walk from the dividing routine to the outermost call";
}

}  // namespace
}  // namespace quorvane::testing_support
