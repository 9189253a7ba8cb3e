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

// The unit is left in a used state first: flushing subnormals to zero,
// rounding toward zero, default NaNs, and flags raised.
TEST(FloatingPointSetUp, ClearsTheControlAndStatusRegister) {
    const ChildRun run = run_in_child([] {
        constexpr std::uint32_t flush_to_zero = 1u << 24, default_nan = 1u << 25, toward_zero = 3u << 22;
        constexpr std::uint32_t every_flag = 0x9F;
        asm volatile("vmsr fpscr, %0" : : "r"(flush_to_zero | default_nan | toward_zero | every_flag));
        lifecycle::set_up_floating_point();
        std::uint32_t state = 0;
        asm volatile("vmrs %0, fpscr" : "=r"(state));
        ::write(STDOUT_FILENO, &state, sizeof state);
    });
    ASSERT_EQ(run.exit_code, 0);
    ASSERT_EQ(run.output.size(), sizeof(std::uint32_t));
    std::uint32_t state = 0;
    std::memcpy(&state, run.output.data(), sizeof state);
    EXPECT_EQ(state, 0u) << "rounding to nearest, subnormals kept, no trap, no sticky flag";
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
