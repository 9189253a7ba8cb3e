/*
 * Loads the x87 and SSE control words through the inline assembly helper.
 */
#include "lifecycle/floating_point_setup.hpp"

#include "lifecycle/x87_sse_setting.hpp"

namespace quorvane::lifecycle {

void set_up_floating_point() { load_x87_and_sse_setting(); }

}  // namespace quorvane::lifecycle
