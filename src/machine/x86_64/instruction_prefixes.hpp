#pragma once

namespace quorvane::machine {

// Longest x86 instruction: the most bytes worth reading at a fault.
inline constexpr int longest_instruction = 15;

// What the bytes in front of an opcode say about the instruction.
struct InstructionPrefixes {
    int length = 0;             // bytes before the opcode
    bool operand_size = false;  // 0x66: 16-bit operands
    bool address_size = false;  // 0x67: 32-bit addresses
    unsigned char segment = 0;  // the segment override in force, 0 for none
    unsigned char rex = 0;      // the REX byte right before the opcode, 0 for none
};

// Reads the legacy prefixes (operand and address size, lock, repeat,
// segment) and the REX bytes of 64-bit code from the start of the bytes,
// no further than they go. A REX byte counts only right before the
// opcode: a legacy prefix after it leaves it without effect.
InstructionPrefixes read_prefixes(const unsigned char* bytes, int count);

}  // namespace quorvane::machine
