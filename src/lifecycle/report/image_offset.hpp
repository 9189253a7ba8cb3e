#pragma once

#include <cstdint>

namespace quorvane::lifecycle {

// A code address as an offset from the start of the loaded program image,
// or, for an address inside another loaded module (a fault inside the C
// library), from the load address of that module. Address randomisation
// moves each module as a whole, so the offset of a place in the code is the
// same on every run of the same binaries. An address in no module still
// gives a value, just not a meaningful one; the report shows its low 32
// bits like any other. Takes the loader's lock of the module list, which
// is recursive, so it serves the report after a fault on the one thread.
std::uint32_t image_offset(const void* code_address);

}  // namespace quorvane::lifecycle
