#include "lifecycle/soft/arithmetic_fault_stop.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <cstdint>
#include <string>

#include "numbers/extended.hpp"
#include "streams/pending_error.hpp"
#include "support/fault_routines.hpp"
#include "support/report_shape.hpp"
#include "support/routine_as_program.hpp"
#include "support/stop_in_routine.hpp"

// The software extended arithmetic's stops, each in a child that starts the
// way the program does and enters a routine as the outermost frame: the
// report names a place in that routine and walks exactly one frame, as a
// fault of the x87 unit's does.

namespace quorvane::testing_support {
namespace {

using numbers::Extended;

// Read at run time, so that no operand is known to the compiler.
volatile double one = 1.0, zero = 0.0, largest = DBL_MAX;
volatile double stored;
Extended result;

[[noreturn, gnu::noinline]] void division_by_zero() {
    frame_set_up();
    result = Extended(one) / Extended(zero);
    _exit(0);
}
[[noreturn, gnu::noinline]] void invalid_operation() {
    frame_set_up();
    result = Extended(zero) / Extended(zero);
    _exit(0);
}
[[noreturn, gnu::noinline]] void overflow() {
    frame_set_up();
    const Extended huge = Extended(largest) * Extended(largest) * Extended(largest) * Extended(largest);
    result = huge * huge * huge * huge * huge * huge * huge * huge * huge * huge * huge * huge * huge * huge;
    _exit(0);
}
// The store of a value too large for a double stops at the next check, as
// the unit's fwait there makes it.
[[noreturn, gnu::noinline]] void store_beyond_double() {
    frame_set_up();
    stored = static_cast<double>(Extended(largest) * Extended(largest));
    streams::stop_on_pending_error();
    _exit(0);
}
// Or at the next operation, whichever comes first.
[[noreturn, gnu::noinline]] void store_beyond_double_then_arithmetic() {
    frame_set_up();
    stored = static_cast<double>(Extended(largest) * Extended(largest));
    result = Extended(one) + Extended(one);
    _exit(0);
}

const FaultRoutine stops[] = {
    {"division by zero", division_by_zero, 200},
    {"invalid operation", invalid_operation, 207},
    {"overflow", overflow, 205},
    {"store beyond the double range, at the check", store_beyond_double, 205},
    {"store beyond the double range, at the next operation", store_beyond_double_then_arithmetic, 205},
};

// The software operations are inlined into each routine; none is longer.
constexpr std::uint32_t longest_routine = 4096;

TEST(ArithmeticFaultStop, EachFaultStopsWithItsNumberInTheRoutineThatComputed) {
    for (const FaultRoutine& stop : stops) {
        const ChildRun run = expect_stop_in_routine(stop, longest_routine);
        EXPECT_EQ(run_as_program(stop.routine).output, run.output) << stop.what << ": the same report on every run";
    }
}

}  // namespace
}  // namespace quorvane::testing_support
