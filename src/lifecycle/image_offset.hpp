#pragma once

#include <cstdint>

namespace quorvane::lifecycle {

// A code address as an offset from the start of the loaded program image.
// Address randomisation moves the image as a whole, so the offset of a place
// in the code is the same on every run of the same binary. An address
// outside the image still gives a value, just not a meaningful one; the
// report shows its low 32 bits like any other.
std::uint32_t image_offset(const void* code_address);

}  // namespace quorvane::lifecycle
