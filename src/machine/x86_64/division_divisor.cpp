#include "machine/x86_64/division_divisor.hpp"

#include <cstring>

#include "machine/x86_64/instruction_prefixes.hpp"

namespace quorvane::machine {

namespace {

constexpr unsigned char byte_division = 0xF6;
constexpr unsigned char word_division = 0xF7;
constexpr int unsigned_division = 6;  // the ModRM reg field of div
constexpr int signed_division = 7;    // and of idiv
constexpr int register_operand = 3;   // the ModRM mod of a register operand
constexpr int sib_follows = 4;        // rm field: a SIB byte follows
constexpr int no_base = 5;            // SIB base or rm field that takes a disp32 when mod is 0
constexpr int no_index = 4;           // SIB index field without REX.X

// The instruction's bytes, taken one field after another.
struct InstructionReader {
    const unsigned char* bytes;
    int count;
    int next;

    bool take_byte(unsigned char& byte) {
        if (next >= count) return false;
        byte = bytes[next++];
        return true;
    }

    // A displacement, sign-extended to 64 bits.
    bool take_displacement(int size, std::uint64_t& displacement) {
        if (next + size > count) return false;
        if (size == 1) {
            displacement = static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<signed char>(bytes[next])));
        } else {
            std::int32_t wide;
            std::memcpy(&wide, bytes + next, sizeof wide);
            displacement = static_cast<std::uint64_t>(static_cast<std::int64_t>(wide));
        }
        next += size;
        return true;
    }
};

struct ModRM {
    int mod;
    int reg;
    int rm;
};

ModRM split_modrm(unsigned char byte) { return {byte >> 6, (byte >> 3) & 7, byte & 7}; }

bool rex_bit(unsigned char rex, int bit) { return (rex & (1 << bit)) != 0; }
bool rex_w(unsigned char rex) { return rex_bit(rex, 3); }
int rex_x(unsigned char rex) { return rex_bit(rex, 1) ? 8 : 0; }
int rex_b(unsigned char rex) { return rex_bit(rex, 0) ? 8 : 0; }

int operand_size(unsigned char opcode, const InstructionPrefixes& prefixes) {
    if (opcode == byte_division) return 1;
    if (rex_w(prefixes.rex)) return 8;
    return prefixes.operand_size ? 2 : 4;
}

std::uint64_t low_bytes(std::uint64_t value, int size) {
    return size == 8 ? value : value & ((std::uint64_t{1} << (8 * size)) - 1);
}

// Without a REX byte, byte registers 4 to 7 are the high bytes of the first
// four registers (ah, ch, dh, bh); with one, the low bytes of rsp to rdi.
std::uint64_t register_divisor(const AddressingState& state, int number, int size, bool has_rex) {
    if (size == 1 && !has_rex && number >= 4) return (state.registers[number - 4] >> 8) & 0xFF;
    return low_bytes(state.registers[number], size);
}

std::uint64_t segment_base(const AddressingState& state, unsigned char segment) {
    // The other segments all start at 0 in 64-bit code.
    if (segment == 0x64) return state.fs_base;
    if (segment == 0x65) return state.gs_base;
    return 0;
}

// Base and index of a SIB byte, added into the address; whether a disp32
// stands in for the base.
bool add_sib(InstructionReader& reader, const ModRM& modrm, unsigned char rex, const AddressingState& state,
             std::uint64_t& address, bool& disp32_for_base) {
    unsigned char sib = 0;
    if (!reader.take_byte(sib)) return false;
    const int scale = 1 << (sib >> 6);
    const int index = ((sib >> 3) & 7) | rex_x(rex);
    if (index != no_index) address += state.registers[index] * static_cast<std::uint64_t>(scale);
    disp32_for_base = modrm.mod == 0 && (sib & 7) == no_base;
    if (!disp32_for_base) address += state.registers[(sib & 7) | rex_b(rex)];
    return true;
}

bool find_address(InstructionReader& reader, const ModRM& modrm, const InstructionPrefixes& prefixes,
                  std::uint64_t location, const AddressingState& state, std::uint64_t& address) {
    address = segment_base(state, prefixes.segment);
    bool disp32_for_base = false;
    bool relative_to_next_instruction = false;
    if (modrm.rm == sib_follows) {
        if (!add_sib(reader, modrm, prefixes.rex, state, address, disp32_for_base)) return false;
    } else if (modrm.mod == 0 && modrm.rm == no_base) {
        relative_to_next_instruction = true;
    } else {
        address += state.registers[modrm.rm | rex_b(prefixes.rex)];
    }
    const int displacement_size = modrm.mod == 1                                                        ? 1
                                  : (modrm.mod == 2 || disp32_for_base || relative_to_next_instruction) ? 4
                                                                                                        : 0;
    std::uint64_t displacement = 0;
    if (displacement_size != 0 && !reader.take_displacement(displacement_size, displacement)) return false;
    address += displacement;
    // Nothing follows the displacement of a division, so here the next
    // instruction begins.
    if (relative_to_next_instruction) address += location + static_cast<std::uint64_t>(reader.next);
    return true;
}

}  // namespace

Divisor find_divisor(const unsigned char* bytes, int count, std::uint64_t location, const AddressingState& state) {
    const InstructionPrefixes prefixes = read_prefixes(bytes, count);
    if (prefixes.address_size) return {};
    InstructionReader reader{bytes, count, prefixes.length};
    unsigned char opcode = 0;
    unsigned char modrm_byte = 0;
    if (!reader.take_byte(opcode) || (opcode != byte_division && opcode != word_division)) return {};
    if (!reader.take_byte(modrm_byte)) return {};
    const ModRM modrm = split_modrm(modrm_byte);
    if (modrm.reg != unsigned_division && modrm.reg != signed_division) return {};
    const int size = operand_size(opcode, prefixes);
    if (modrm.mod == register_operand) {
        const std::uint64_t value = register_divisor(state, modrm.rm | rex_b(prefixes.rex), size, prefixes.rex != 0);
        return {Divisor::Place::in_register, value, 0, size};
    }
    std::uint64_t address = 0;
    if (!find_address(reader, modrm, prefixes, location, state, address)) return {};
    return {Divisor::Place::in_memory, 0, address, size};
}

}  // namespace quorvane::machine
