#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "support/fault_routines.hpp"
#include "support/report_shape.hpp"
#include "support/routine_as_program.hpp"

namespace quorvane::testing_support {

// Runs the routine as the program and checks that it stopped with its own
// number and a report of nothing but the stop, located inside the routine
// with one frame walked. Gives the run for further checks.
inline ChildRun expect_stop_in_routine(const FaultRoutine& stop, std::uint32_t longest_routine) {
    SCOPED_TRACE(stop.what);
    const ChildRun run = run_as_program(stop.routine);
    EXPECT_EQ(run.exit_code, stop.number);
    const ReportShape report = report_shape(run.output);
    EXPECT_TRUE(report.found) << run.output;
    if (!report.found) return run;
    EXPECT_EQ(report.before, "");
    EXPECT_EQ(report.number, stop.number);
    EXPECT_TRUE(lies_in(report.location, stop.routine, longest_routine)) << report.location;
    EXPECT_EQ(report.backtrace.size(), 1u);
    return run;
}

}  // namespace quorvane::testing_support
