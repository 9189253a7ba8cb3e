#include "lifecycle/run/floating_point_setup.hpp"

#include <cstdint>

namespace quorvane::lifecycle {

namespace {

// Rounding to nearest, ties to even; no flush-to-zero, NaNs propagated
// rather than made default, every trap bit clear. The extended arithmetic
// is the program's own here and decides its stops itself; the unit's
// setting matters only to the doubles, which must round as they do on
// x86-64 and keep their subnormals.
constexpr std::uint64_t control_register = 0;
// Every sticky exception flag clear.
constexpr std::uint64_t status_register = 0;

}  // namespace

void set_up_floating_point() {
    asm volatile(
        "msr fpcr, %0\n\t"
        "msr fpsr, %1"
        :
        : "r"(control_register), "r"(status_register)
        : "memory");
}

}  // namespace quorvane::lifecycle
