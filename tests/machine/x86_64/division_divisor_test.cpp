/*
 * Tests machine::find_divisor, which decodes the instruction bytes of a faulting division and
 * tells whether the divisor lies in a register, giving its value, or in memory, giving its
 * address, together with its size in bytes. Each case pairs hand-made bytes with the expected
 * place and value or address, all checked against one register set in which each register holds a
 * value of its own. A wrong register choice then shows as a wrong number. Bytes that are not a
 * followed division, or that stop short, must come back as Place::unknown.
 */
#include "machine/x86_64/division_divisor.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// The divisor of a faulting division, found from hand-made instruction
// bytes and a register set in which every register holds a value of its own.

namespace quorvane::testing_support {
namespace {

using machine::Divisor;
using Place = Divisor::Place;

// Passed as the instruction's own address. For the rip-relative cases the instruction's length is
// added: the 6 bytes of idiv dword [rip+0x20] give 0x401000 + 6 + 0x20 = 0x401026.
constexpr std::uint64_t location = 0x401000;
// The base that the fs-prefixed case adds to its displacement.
constexpr std::uint64_t fs_base = 0x7F0000001000;

// Listed in the order of the x86 register numbers 0 to 15, so each name indexes registers[]
// directly.
enum Register { rax, rcx, rdx, rbx, rsp, rbp, rsi, rdi, r8, r9, r10, r11, r12, r13, r14, r15 };

machine::AddressingState distinct_registers() {
    machine::AddressingState state;
    for (int number = 0; number < 16; ++number) {
        // For example, rbx (number 3) gets 0x4444000000000000 + 0x3000 + 0x0A0B =
        // 0x4444000000003A0B, so bh is 0x3A.
        state.registers[number] =
            0x1111'0000'0000'0000 * static_cast<std::uint64_t>(number + 1) + 0x1000 * number + 0x0A0B;
    }
    // These three overrides make the narrow operand zero while the whole register is not. A
    // decoder that reads too many bits then fails the ecx, dx and ah cases.
    state.registers[rax] = 0x0000'0000'0000'3400;  // ah is 0x34, al 0
    state.registers[rcx] = 0x0000'0001'0000'0000;  // zero in its low 32 bits
    state.registers[rdx] = 0x0000'0000'0001'0000;  // zero in its low 16 bits
    state.fs_base = fs_base;
    return state;
}

// Built once, before any test runs; cases() reads it through r() only on its first call.
const machine::AddressingState state = distinct_registers();
std::uint64_t r(Register number) { return state.registers[number]; }

// value_or_address holds the value for a register divisor and the address for a memory divisor.
// Neither it nor size is checked when place is unknown.
struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    Place place;
    std::uint64_t value_or_address;
    int size;
};

// A function-local static, built on first use, so the table is filled only after state is ready.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        // Registers: only the operand's own bits count.
        {"idiv ecx, zero in its low half", {0xF7, 0xF9}, Place::in_register, 0, 4},
        {"idiv rcx", {0x48, 0xF7, 0xF9}, Place::in_register, r(rcx), 8},
        {"div r9", {0x49, 0xF7, 0xF1}, Place::in_register, r(r9), 8},
        {"div dx", {0x66, 0xF7, 0xF2}, Place::in_register, 0, 2},
        {"REX before the operand-size prefix has no effect: idiv cx",
         {0x48, 0x66, 0xF7, 0xF9},
         Place::in_register,
         r(rcx) & 0xFFFF,
         2},
        {"div ah", {0xF6, 0xF4}, Place::in_register, 0x34, 1},
        {"idiv bh", {0xF6, 0xFF}, Place::in_register, (r(rbx) >> 8) & 0xFF, 1},
        {"div spl, with a REX byte", {0x40, 0xF6, 0xF4}, Place::in_register, r(rsp) & 0xFF, 1},
        {"idiv r12b", {0x41, 0xF6, 0xFC}, Place::in_register, r(r12) & 0xFF, 1},
        // Memory.
        {"idiv dword [rbx+8]", {0xF7, 0x7B, 0x08}, Place::in_memory, r(rbx) + 8, 4},
        {"idiv qword [r13-8]", {0x49, 0xF7, 0x7D, 0xF8}, Place::in_memory, r(r13) - 8, 8},
        {"div byte [rsi]", {0xF6, 0x36}, Place::in_memory, r(rsi), 1},
        {"div word [rdi+0x12345678]",
         {0x66, 0xF7, 0xB7, 0x78, 0x56, 0x34, 0x12},
         Place::in_memory,
         r(rdi) + 0x12345678,
         2},
        {"idiv qword [rax+rcx*4+0x100]",
         {0x48, 0xF7, 0xBC, 0x88, 0x00, 0x01, 0x00, 0x00},
         Place::in_memory,
         r(rax) + r(rcx) * 4 + 0x100,
         8},
        {"idiv dword [rsp+0x10], no index", {0xF7, 0x7C, 0x24, 0x10}, Place::in_memory, r(rsp) + 0x10, 4},
        {"idiv dword [rax+r12], index by REX.X", {0x42, 0xF7, 0x3C, 0x20}, Place::in_memory, r(rax) + r(r12), 4},
        {"div dword [rcx*8+0x40], no base",
         {0xF7, 0x34, 0xCD, 0x40, 0x00, 0x00, 0x00},
         Place::in_memory,
         r(rcx) * 8 + 0x40,
         4},
        {"idiv dword [r13], a base that needs its disp8", {0x41, 0xF7, 0x7D, 0x00}, Place::in_memory, r(r13), 4},
        {"idiv dword [rip+0x20]", {0xF7, 0x3D, 0x20, 0x00, 0x00, 0x00}, Place::in_memory, location + 6 + 0x20, 4},
        {"idiv qword [rip-16] after a REX.B byte",
         {0x49, 0xF7, 0x3D, 0xF0, 0xFF, 0xFF, 0xFF},
         Place::in_memory,
         location + 7 - 16,
         8},
        {"idiv dword fs:[0x10]", {0x64, 0xF7, 0x3C, 0x25, 0x10, 0x00, 0x00, 0x00}, Place::in_memory, fs_base + 0x10, 4},
        {"div dword ds:[rbx]", {0x3E, 0xF7, 0x33}, Place::in_memory, r(rbx), 4},
        // Not a division this decoder follows.
        {"imul ecx", {0xF7, 0xE9}, Place::unknown, 0, 0},
        {"two-operand imul", {0x0F, 0xAF, 0xC1}, Place::unknown, 0, 0},
        {"32-bit addressing", {0x67, 0xF7, 0x3B}, Place::unknown, 0, 0},
        {"opcode without its ModRM", {0xF7}, Place::unknown, 0, 0},
        {"SIB cut off", {0xF7, 0x3C}, Place::unknown, 0, 0},
        {"displacement cut off", {0xF7, 0x3D, 0x20, 0x00}, Place::unknown, 0, 0},
        {"prefixes alone", {0x66, 0x48}, Place::unknown, 0, 0},
        {"nothing readable", {}, Place::unknown, 0, 0},
    };
    return all;
}

TEST(DivisionDivisor, IsFoundInItsRegisterOrAtItsAddress) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        // The byte count bounds the decoder, which is what the cut-off cases rely on.
        const Divisor divisor =
            machine::find_divisor(c.bytes.data(), static_cast<int>(c.bytes.size()), location, state);
        // An ASSERT inside the loop ends the whole test, so the cases after a wrong place are not
        // run.
        ASSERT_EQ(divisor.place, c.place);
        if (c.place == Place::unknown) continue;
        EXPECT_EQ(divisor.size, c.size);
        if (c.place == Place::in_register) {
            EXPECT_EQ(divisor.value, c.value_or_address);
        } else {
            EXPECT_EQ(divisor.address, c.value_or_address);
        }
    }
}

}  // namespace
}  // namespace quorvane::testing_support
