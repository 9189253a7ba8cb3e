/*
 * Checks that set_up_floating_point resets the AArch64 floating-point unit. A child puts FPCR and
 * FPSR in a used state, calls the set-up, reads both registers back and writes their raw bytes to
 * its output. The parent copies those bytes into a UnitState and expects both to be zero. The
 * second test hands the check of subnormals and faults to a shared helper.
 */
#include "lifecycle/run/floating_point_setup.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "support/child_process.hpp"
#include "support/doubles_after_set_up.hpp"

namespace quorvane::testing_support {
namespace {

// Laid out as the child writes it: FPCR first, then FPSR.
struct UnitState {
    std::uint64_t control;
    std::uint64_t status;
};

// The unit is left in a used state first: flushing subnormals to zero,
// rounding toward zero, default NaNs, and flags raised.
TEST(FloatingPointSetUp, ClearsTheControlAndStatusRegisters) {
    const ChildRun run = run_in_child([] {
        constexpr std::uint64_t flush_to_zero = 1u << 24, default_nan = 1u << 25, toward_zero = 3u << 22;
        constexpr std::uint64_t every_flag = 0x9F;
        asm volatile("msr fpcr, %0\n\tmsr fpsr, %1"
                     :
                     : "r"(flush_to_zero | default_nan | toward_zero), "r"(every_flag));
        lifecycle::set_up_floating_point();
        UnitState state{};
        asm volatile("mrs %0, fpcr\n\tmrs %1, fpsr" : "=r"(state.control), "=r"(state.status));
        ::write(STDOUT_FILENO, &state, sizeof state);
    });
    ASSERT_EQ(run.exit_code, 0);
    // Checked before the copy, so a child that wrote too few bytes fails here rather than having
    // memcpy read past the output.
    ASSERT_EQ(run.output.size(), sizeof(UnitState));
    UnitState state{};
    std::memcpy(&state, run.output.data(), sizeof state);
    EXPECT_EQ(state.control, 0u) << "rounding to nearest, subnormals kept, no trap";
    EXPECT_EQ(state.status, 0u) << "no sticky flag";
}

TEST(FloatingPointSetUp, DoublesKeepSubnormalsAndDoNotFault) { expect_doubles_keep_subnormals_and_do_not_fault(); }

}  // namespace
}  // namespace quorvane::testing_support
