#pragma once

#include <cstdint>

namespace quorvane::machine {

// One register holds the rounding and the sticky flags: rounding to
// nearest, ties to even, every flag clear. The processor has no traps and
// no flush-to-zero: subnormals are always kept. The extended arithmetic is
// the program's own here and decides its stops itself; the unit's setting
// matters only to the doubles, which must round as they do on x86-64.
inline constexpr std::uint64_t floating_point_control = 0;

// The unit takes the run's setting, whatever an earlier part of the process
// left in it.
[[gnu::always_inline]] inline void load_floating_point_setting() {
    asm volatile("fscsr %0" : : "r"(floating_point_control) : "memory");
}

}  // namespace quorvane::machine
