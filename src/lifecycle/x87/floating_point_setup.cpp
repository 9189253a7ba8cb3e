#include "lifecycle/run/floating_point_setup.hpp"

#include "lifecycle/x86_64/floating_point_setting.hpp"

namespace quorvane::lifecycle {

void set_up_floating_point() { load_floating_point_setting(); }

}  // namespace quorvane::lifecycle
