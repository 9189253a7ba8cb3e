#include "lifecycle/run/floating_point_setup.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "support/child_process.hpp"

namespace quorvane::testing_support {
namespace {

// The unit is left in a used state first: rounding toward zero and every
// flag raised (the processor has no flush-to-zero and no traps).
TEST(FloatingPointSetUp, ClearsTheControlAndStatusRegister) {
    const ChildRun run = run_in_child([] {
        constexpr std::uint64_t toward_zero = 1u << 5;
        constexpr std::uint64_t every_flag = 0x1F;
        asm volatile("fscsr %0" : : "r"(toward_zero | every_flag));
        lifecycle::set_up_floating_point();
        std::uint64_t state = 0;
        asm volatile("frcsr %0" : "=r"(state));
        ::write(STDOUT_FILENO, &state, sizeof state);
    });
    ASSERT_EQ(run.exit_code, 0);
    ASSERT_EQ(run.output.size(), sizeof(std::uint64_t));
    std::uint64_t state = 0;
    std::memcpy(&state, run.output.data(), sizeof state);
    EXPECT_EQ(state, 0u) << "rounding to nearest, no sticky flag";
}

// The doubles keep their subnormals and round to nearest, as on x86-64,
// and a division by zero gives its infinity without a fault.
TEST(FloatingPointSetUp, DoublesKeepSubnormalsAndDoNotFault) {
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

}  // namespace
}  // namespace quorvane::testing_support
