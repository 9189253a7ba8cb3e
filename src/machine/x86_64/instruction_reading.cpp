#include "lifecycle/x86_64/instruction_reading.hpp"

#include "lifecycle/faults/guarded_read.hpp"

namespace quorvane::lifecycle {

int read_instruction(std::uintptr_t location, unsigned char (&instruction)[longest_instruction]) {
    int readable = 0;
    while (readable < longest_instruction && read_guarded(location + readable, &instruction[readable], 1)) ++readable;
    return readable;
}

}  // namespace quorvane::lifecycle
