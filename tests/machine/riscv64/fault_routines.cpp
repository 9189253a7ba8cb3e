#include "support/fault_routines.hpp"

#include <unistd.h>

#include <cstdint>

namespace quorvane::testing_support {
namespace {

alignas(16) volatile std::uint64_t words[2];

[[noreturn, gnu::noinline]] void undefined_instruction() {
    frame_set_up();
    asm volatile("unimp");
    _exit(0);
}
// A register of the supervisor's own (the address translation) read from
// the user's mode: the processor refuses it as an illegal instruction.
[[noreturn, gnu::noinline]] void kernel_register_read() {
    frame_set_up();
    std::uint64_t value;
    asm volatile("csrr %0, satp" : "=r"(value));
    words[0] = value;
    _exit(0);
}
// Plain loads may be misaligned (the kernel completes them where the
// processor does not); a reserved load may not, and the kernel passes the
// misaligned address on as SIGBUS.
[[noreturn, gnu::noinline]] void misaligned_reserved_load() {
    frame_set_up();
    std::uint64_t value;
    const auto address = reinterpret_cast<std::uintptr_t>(&words[0]) + 1;
    asm volatile("lr.d %0, (%1)" : "=r"(value) : "r"(address) : "memory");
    words[1] = value;
    _exit(0);
}
[[noreturn, gnu::noinline]] void breakpoint() {
    frame_set_up();
    asm volatile("ebreak");
    _exit(0);
}

const FaultRoutine faults[] = {
    {"undefined instruction", undefined_instruction, 216},
    {"supervisor register read", kernel_register_read, 216},
    {"misaligned reserved load", misaligned_reserved_load, 216},
    {"breakpoint", breakpoint, 255},
};

}  // namespace

std::span<const FaultRoutine> processor_faults() { return faults; }

}  // namespace quorvane::testing_support
