/*
 * Tells a quotient overflow from a division by zero by finding the faulting division's divisor and
 * testing it for zero, with memory read only through the guarded read.
 */
#include "machine/x86_64/quotient_overflow.hpp"

#include <cstddef>

#include "machine/x86_64/instruction_reading.hpp"

namespace quorvane::machine {

bool quotient_did_not_fit(std::uintptr_t location, const AddressingState& state, GuardedRead read) {
    unsigned char instruction[longest_instruction];
    const int readable = read_instruction(location, instruction, read);
    const Divisor divisor = find_divisor(instruction, readable, location, state);
    switch (divisor.place) {
        case Divisor::Place::in_register: return divisor.value != 0;
        case Divisor::Place::in_memory: {
            std::uint64_t value = 0;
            // Value starts at zero, so a divisor narrower than eight bytes is tested on its own
            // bytes alone; a failed read gives false.
            return read(divisor.address, &value, static_cast<std::size_t>(divisor.size)) && value != 0;
        }
        case Divisor::Place::unknown: break;
    }
    return false;
}

}  // namespace quorvane::machine
