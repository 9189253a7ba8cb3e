#pragma once

#include <cstdint>

namespace quorvane::machine {

// Rounding to nearest, ties to even; no flush-to-zero, NaNs propagated
// rather than made default, every trap bit clear. The extended arithmetic
// is the program's own here and decides its stops itself; the unit's
// setting matters only to the doubles, which must round as they do on
// x86-64 and keep their subnormals.
inline constexpr std::uint64_t floating_point_control = 0;
// Every sticky exception flag clear.
inline constexpr std::uint64_t floating_point_status = 0;

// The unit takes the run's setting, whatever an earlier part of the process
// left in it.
[[gnu::always_inline]] inline void load_floating_point_setting() {
    asm volatile(
        "msr fpcr, %0\n\t"
        "msr fpsr, %1"
        :
        : "r"(floating_point_control), "r"(floating_point_status)
        : "memory");
}

}  // namespace quorvane::machine
