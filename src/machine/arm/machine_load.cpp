/*
 * Reads one byte by an inline ldrb, outside the compiler's view of object accesses.
 */
#include "machine/machine_load.hpp"

namespace quorvane::machine {

unsigned char load_byte(std::uintptr_t address) {
    unsigned int byte;
    asm volatile("ldrb %0, [%1]" : "=r"(byte) : "r"(address) : "memory");
    return static_cast<unsigned char>(byte);
}

}  // namespace quorvane::machine
