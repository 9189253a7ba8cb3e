#pragma once

#include <cstdint>

namespace quorvane::machine {

// One byte taken from the address by a plain machine load, which neither
// the compiler nor a checking build treats as an access to an object of
// the program. It faults as any load does where nothing readable lies.
unsigned char load_byte(std::uintptr_t address);

}  // namespace quorvane::machine
