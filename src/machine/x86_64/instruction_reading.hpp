#pragma once

#include <cstdint>

#include "machine/guarded_reading.hpp"
#include "machine/x86_64/instruction_prefixes.hpp"

namespace quorvane::machine {

// Copies the instruction bytes at a fault's location, as many as can be
// read up to the longest instruction: the code may end where the readable
// memory does. Gives how many were read.
int read_instruction(std::uintptr_t location, unsigned char (&instruction)[longest_instruction], GuardedRead read);

}  // namespace quorvane::machine
