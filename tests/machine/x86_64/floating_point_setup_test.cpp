#include "lifecycle/run/floating_point_setup.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "support/child_process.hpp"

namespace quorvane::testing_support {
namespace {

// What fnstenv shows of the x87 unit, with what stmxcsr shows of the SSE unit.
struct UnitState {
    std::uint16_t control_word;
    std::uint16_t status_word;
    std::uint16_t tag_word;
    std::uint32_t sse_word;
};

struct X87Environment {
    std::uint32_t control, status, tag, rest[4];
};

UnitState read_unit_state() {
    X87Environment environment{};
    UnitState state{};
    asm volatile("fnstenv %0\n\tstmxcsr %1" : "=m"(environment), "=m"(state.sse_word));
    state.control_word = static_cast<std::uint16_t>(environment.control);
    state.status_word = static_cast<std::uint16_t>(environment.status);
    state.tag_word = static_cast<std::uint16_t>(environment.tag);
    return state;
}

// The unit is left in a used state first: a value on the x87 stack, masked
// exceptions flagged in both units, another control word and rounding.
UnitState state_after_set_up() {
    const ChildRun run = run_in_child([] {
        const std::uint16_t truncating_double_precision = 0x0E7F;
        const std::uint32_t sse_rounding_down_flush_to_zero = 0xBF80;
        volatile long double one = 1.0L, zero = 0.0L;
        volatile double sse_one = 1.0, sse_zero = 0.0;
        asm volatile("fldcw %0\n\tldmxcsr %1"
                     :
                     : "m"(truncating_double_precision), "m"(sse_rounding_down_flush_to_zero));
        volatile long double x87_quotient = one / zero;
        volatile double sse_quotient = sse_one / sse_zero;
        (void)x87_quotient;
        (void)sse_quotient;
        asm volatile("fld1");

        lifecycle::set_up_floating_point();
        const UnitState state = read_unit_state();
        ::write(STDOUT_FILENO, &state, sizeof state);
    });
    UnitState state{};
    if (run.exit_code == 0 && run.output.size() == sizeof state) std::memcpy(&state, run.output.data(), sizeof state);
    EXPECT_EQ(run.exit_code, 0);
    return state;
}

TEST(FloatingPointSetUp, LoadsTheRunsSettingIntoAFreshUnit) {
    const UnitState state = state_after_set_up();
    // Bits 6, 7 and 13 to 15 have no function; bit 6 reads back set on
    // processors that hardwire it, whatever was loaded.
    constexpr std::uint16_t functional_bits = 0x1F3F;
    EXPECT_EQ(state.control_word & functional_bits, 0x1332);
    EXPECT_EQ(state.status_word, 0) << "exception flags and stack top cleared";
    EXPECT_EQ(state.tag_word, 0xFFFF) << "every register empty";

    constexpr std::uint32_t invalid_mask = 1u << 7, denormal_mask = 1u << 8, zero_divide_mask = 1u << 9,
                            overflow_mask = 1u << 10, underflow_mask = 1u << 11, precision_mask = 1u << 12;
    EXPECT_EQ(state.sse_word & (invalid_mask | zero_divide_mask | overflow_mask), 0u) << "the three fault";
    EXPECT_EQ(state.sse_word & (denormal_mask | underflow_mask | precision_mask),
              denormal_mask | underflow_mask | precision_mask);
    EXPECT_EQ(state.sse_word & 0x3Fu, 0u) << "no sticky flag";
    EXPECT_EQ(state.sse_word & 0x6000u, 0u) << "rounding to nearest";
    EXPECT_EQ(state.sse_word & 0x8040u, 0u) << "neither flush-to-zero nor denormals-are-zero";
}

// The masked exceptions give their default results without a fault.
TEST(FloatingPointSetUp, UnderflowAndInexactResultsDoNotFault) {
    const ChildRun run = run_in_child([] {
        lifecycle::set_up_floating_point();
        volatile long double tiny = 1e-4000L, three = 3.0L;
        volatile double sse_tiny = 1e-300, sse_three = 3.0;
        volatile long double x87_results[] = {tiny * tiny, 1.0L / three, tiny / 1e100L};
        volatile double sse_results[] = {sse_tiny * sse_tiny, 1.0 / sse_three, sse_tiny / 1e100};
        asm volatile("fwait");
        (void)x87_results;
        (void)sse_results;
    });
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.signal, 0);
}

}  // namespace
}  // namespace quorvane::testing_support
