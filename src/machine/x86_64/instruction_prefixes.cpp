/*
 * Scans the bytes before an x86-64 opcode for size, segment and REX prefixes, stopping at the
 * first other byte, at count or at longest_instruction; a later segment override replaces an
 * earlier one.
 */
#include "machine/x86_64/instruction_prefixes.hpp"

namespace quorvane::machine {

namespace {

bool is_segment_override(unsigned char byte) {
    switch (byte) {
        case 0x26:
        case 0x2E:
        case 0x36:
        case 0x3E:
        case 0x64:
        case 0x65: return true;
        default: return false;
    }
}

bool is_legacy_prefix(unsigned char byte) {
    switch (byte) {
        case 0x66:
        case 0x67:
        case 0xF0:
        case 0xF2:
        case 0xF3: return true;
        default: return is_segment_override(byte);
    }
}

bool is_rex(unsigned char byte) { return byte >= 0x40 && byte <= 0x4F; }

}  // namespace

InstructionPrefixes read_prefixes(const unsigned char* bytes, int count) {
    InstructionPrefixes prefixes;
    // If every byte read is a prefix, length ends at count or 15.
    for (; prefixes.length < count && prefixes.length < longest_instruction; ++prefixes.length) {
        const unsigned char byte = bytes[prefixes.length];
        if (is_rex(byte)) {
            prefixes.rex = byte;
            continue;
        }
        if (!is_legacy_prefix(byte)) break;
        // A legacy prefix after a REX byte cancels it: 48 66 F7 leaves rex 0.
        prefixes.rex = 0;
        if (byte == 0x66) prefixes.operand_size = true;
        if (byte == 0x67) prefixes.address_size = true;
        if (is_segment_override(byte)) prefixes.segment = byte;
    }
    return prefixes;
}

}  // namespace quorvane::machine
