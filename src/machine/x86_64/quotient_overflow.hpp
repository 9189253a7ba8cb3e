#pragma once

#include <cstdint>

#include "machine/guarded_reading.hpp"
#include "machine/x86_64/division_divisor.hpp"

namespace quorvane::machine {

// For a division fault at the location: true when the divisor is not zero,
// so that the quotient did not fit in its register. A divisor that cannot
// be found or read gives false, leaving the fault a division by zero. Reads
// only through the guarded read it is given.
bool quotient_did_not_fit(std::uintptr_t location, const AddressingState& state, GuardedRead read);

}  // namespace quorvane::machine
