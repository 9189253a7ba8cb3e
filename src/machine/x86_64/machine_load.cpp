/*
 * Reads one byte at an address through one volatile movb instruction.
 */
#include "machine/machine_load.hpp"

namespace quorvane::machine {

unsigned char load_byte(std::uintptr_t address) {
    unsigned char byte;
    asm volatile("movb (%1), %0" : "=q"(byte) : "r"(address) : "memory");
    return byte;
}

}  // namespace quorvane::machine
