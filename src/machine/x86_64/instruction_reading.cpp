/*
 * Copies one byte at a time through the guarded read, stopping at the first unreadable byte.
 */
#include "machine/x86_64/instruction_reading.hpp"

namespace quorvane::machine {

int read_instruction(std::uintptr_t location, unsigned char (&instruction)[longest_instruction], GuardedRead read) {
    int readable = 0;
    while (readable < longest_instruction && read(location + readable, &instruction[readable], 1)) ++readable;
    return readable;
}

}  // namespace quorvane::machine
