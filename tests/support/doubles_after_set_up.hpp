#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstring>

#include "lifecycle/run/floating_point_setup.hpp"
#include "support/child_process.hpp"

namespace quorvane::testing_support {

// On a processor whose extended arithmetic is the program's own, the
// doubles keep their subnormals and round to nearest after the run's
// set-up, as on x86-64, and a division by zero gives its infinity without
// a fault.
inline void expect_doubles_keep_subnormals_and_do_not_fault() {
    const ChildRun run = run_in_child([] {
        lifecycle::set_up_floating_point();
        volatile double smallest_normal = DBL_MIN, one = 1.0, zero = 0.0, three = 3.0;
        const double results[] = {smallest_normal / 4, one / three, one / zero};
        ::write(STDOUT_FILENO, results, sizeof results);
    });
    ASSERT_EQ(run.exit_code, 0);
    ASSERT_EQ(run.output.size(), 3 * sizeof(double));
    double results[3];
    std::memcpy(results, run.output.data(), sizeof results);
    EXPECT_EQ(results[0], DBL_MIN / 4);
    EXPECT_GT(results[0], 0.0);
    EXPECT_EQ(results[1], 0x1.5555555555555p-2);
    EXPECT_EQ(results[2], HUGE_VAL);
}

}  // namespace quorvane::testing_support
