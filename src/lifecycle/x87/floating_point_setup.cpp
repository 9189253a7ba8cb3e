/*
 * The x87 setup loads only the machine layer's setting and installs no software fault stop.
 */
#include "lifecycle/run/floating_point_setup.hpp"

#include "floating_point_setting.hpp"

namespace quorvane::lifecycle {

void set_up_floating_point() { machine::load_floating_point_setting(); }

}  // namespace quorvane::lifecycle
