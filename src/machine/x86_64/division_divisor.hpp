#pragma once

#include <array>
#include <cstdint>

namespace quorvane::machine {

// The processor's state at a fault, as far as an operand's address needs
// it. The general registers are in the order of their numbers in an
// instruction: rax, rcx, rdx, rbx, rsp, rbp, rsi, rdi, r8 to r15.
struct AddressingState {
    std::array<std::uint64_t, 16> registers{};
    std::uint64_t fs_base = 0;
    std::uint64_t gs_base = 0;
};

// Where the divisor of a div or idiv lies.
struct Divisor {
    enum class Place { unknown, in_register, in_memory };
    Place place = Place::unknown;
    std::uint64_t value = 0;    // in a register: its bits of the operand's size
    std::uint64_t address = 0;  // in memory: the operand's address
    int size = 0;               // the operand's size in bytes: 1, 2, 4 or 8
};

// Decodes the bytes at a division fault's location as far as the divisor:
// Linux reports a zero divisor and a quotient too large for its register
// as the same SIGFPE, and only the divisor tells them apart. Anything but
// a complete div or idiv (F6 /6, F6 /7, F7 /6, F7 /7) with 64-bit
// addressing gives Place::unknown. The location is that of the
// instruction's first byte, from which a RIP-relative address counts.
Divisor find_divisor(const unsigned char* bytes, int count, std::uint64_t location, const AddressingState& state);

}  // namespace quorvane::machine
