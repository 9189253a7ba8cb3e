#include "machine/x86_64/privileged_instruction.hpp"

#include "machine/x86_64/instruction_prefixes.hpp"

namespace quorvane::machine {

namespace {

bool is_privileged_one_byte_opcode(unsigned char opcode) {
    // clang-format off: laid out as a table
    switch (opcode) {
        case 0xF4:  // hlt
        case 0xFA:
        case 0xFB:  // cli, sti
        case 0x6C:
        case 0x6D:
        case 0x6E:
        case 0x6F:  // ins, outs
        case 0xE4:
        case 0xE5:
        case 0xE6:
        case 0xE7:  // in, out with a port number
        case 0xEC:
        case 0xED:
        case 0xEE:
        case 0xEF:  // in, out through dx
            return true;
        default:
            return false;
            // clang-format on
    }
}

bool is_privileged_two_byte_opcode(unsigned char opcode) {
    // clang-format off: laid out as a table
    switch (opcode) {
        case 0x06:  // clts
        case 0x08:
        case 0x09:  // invd, wbinvd
        case 0x20:
        case 0x21:
        case 0x22:
        case 0x23:  // mov to and from control and debug registers
        case 0x30:
        case 0x32:  // wrmsr, rdmsr
            return true;
        default:
            return false;
            // clang-format on
    }
}

}  // namespace

bool is_privileged_instruction(const unsigned char* bytes, int count) {
    // No prefix changes what the opcode is.
    const int next = read_prefixes(bytes, count).length;
    if (next >= count) return false;
    if (bytes[next] != 0x0F) return is_privileged_one_byte_opcode(bytes[next]);
    return next + 1 < count && is_privileged_two_byte_opcode(bytes[next + 1]);
}

}  // namespace quorvane::machine
