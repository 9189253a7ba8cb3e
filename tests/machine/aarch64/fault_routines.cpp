#include "support/fault_routines.hpp"

#include <unistd.h>

#include <cstdint>

namespace quorvane::testing_support {
namespace {

alignas(16) volatile std::uint64_t words[2];

[[noreturn, gnu::noinline]] void undefined_instruction() {
    frame_set_up();
    asm volatile("udf #0");
    _exit(0);
}
// A system register of the kernel's own level read from the user's: the
// processor refuses it as an undefined instruction, so it is an illegal
// instruction like any other.
[[noreturn, gnu::noinline]] void kernel_register_read() {
    frame_set_up();
    std::uint64_t value;
    asm volatile("mrs %0, ttbr0_el1" : "=r"(value));
    words[0] = value;
    _exit(0);
}
// Plain loads may be misaligned; an exclusive load may not, and the
// processor raises an alignment fault, SIGBUS.
[[noreturn, gnu::noinline]] void misaligned_exclusive_load() {
    frame_set_up();
    std::uint64_t value;
    const auto address = reinterpret_cast<std::uintptr_t>(&words[0]) + 1;
    asm volatile("ldxr %0, [%1]" : "=r"(value) : "r"(address) : "memory");
    words[1] = value;
    _exit(0);
}
[[noreturn, gnu::noinline]] void breakpoint() {
    frame_set_up();
    asm volatile("brk #0");
    _exit(0);
}

const FaultRoutine faults[] = {
    {"undefined instruction", undefined_instruction, 216},
    {"kernel register read", kernel_register_read, 216},
    {"misaligned exclusive load", misaligned_exclusive_load, 216},
    {"breakpoint", breakpoint, 255},
};

}  // namespace

std::span<const FaultRoutine> processor_faults() { return faults; }

}  // namespace quorvane::testing_support
