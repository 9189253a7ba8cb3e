#include "lifecycle/run/floating_point_setup.hpp"

namespace quorvane::lifecycle {

// WebAssembly rounds to nearest and has no exception flags or traps to set:
// the extended arithmetic is the software type's, which keeps the run's
// setting itself.
void set_up_floating_point() {}

}  // namespace quorvane::lifecycle
