#include "lifecycle/x86_privileged_instruction.hpp"

namespace quorvane::lifecycle {

namespace {

// Operand size, address size, lock, repeat and segment prefixes, and in
// 64-bit code the REX bytes: none of them changes what the opcode is.
bool is_prefix(unsigned char byte) {
    switch (byte) {
        case 0x66: case 0x67: case 0xF0: case 0xF2: case 0xF3:
        case 0x26: case 0x2E: case 0x36: case 0x3E: case 0x64: case 0x65: return true;
        default: return byte >= 0x40 && byte <= 0x4F;
    }
}

bool is_privileged_one_byte_opcode(unsigned char opcode) {
    switch (opcode) {
        case 0xF4:                                     // hlt
        case 0xFA: case 0xFB:                          // cli, sti
        case 0x6C: case 0x6D: case 0x6E: case 0x6F:    // ins, outs
        case 0xE4: case 0xE5: case 0xE6: case 0xE7:    // in, out with a port number
        case 0xEC: case 0xED: case 0xEE: case 0xEF:    // in, out through dx
            return true;
        default: return false;
    }
}

bool is_privileged_two_byte_opcode(unsigned char opcode) {
    switch (opcode) {
        case 0x06:                                     // clts
        case 0x08: case 0x09:                          // invd, wbinvd
        case 0x20: case 0x21: case 0x22: case 0x23:    // mov to and from control and debug registers
        case 0x30: case 0x32:                          // wrmsr, rdmsr
            return true;
        default: return false;
    }
}

}  // namespace

bool is_privileged_instruction(const unsigned char* bytes, int count) {
    int next = 0;
    while (next < count && next < longest_instruction && is_prefix(bytes[next])) ++next;
    if (next >= count) return false;
    if (bytes[next] != 0x0F) return is_privileged_one_byte_opcode(bytes[next]);
    return next + 1 < count && is_privileged_two_byte_opcode(bytes[next + 1]);
}

}  // namespace quorvane::lifecycle
