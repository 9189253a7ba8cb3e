#include "lifecycle/run/floating_point_setup.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "support/child_process.hpp"
#include "support/doubles_after_set_up.hpp"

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

TEST(FloatingPointSetUp, DoublesKeepSubnormalsAndDoNotFault) { expect_doubles_keep_subnormals_and_do_not_fault(); }

}  // namespace
}  // namespace quorvane::testing_support
