#pragma once

#include <cstddef>

namespace quorvane::testing_support {

// Counts every allocation made through operator new in the test program.
std::size_t allocations_made();

}  // namespace quorvane::testing_support
