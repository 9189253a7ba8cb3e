#include "lifecycle/run/floating_point_setup.hpp"

#include "floating_point_setting.hpp"
#include "lifecycle/soft/arithmetic_fault_stop.hpp"
#include "numbers/arithmetic_fault.hpp"

namespace quorvane::lifecycle {

// The extended arithmetic runs in software and stops the run itself. The
// processor's unit still gets the run's setting for the doubles: on x86-64
// arithmetic on doubles kept in SSE registers faults as it always has.
void set_up_floating_point() {
    machine::load_floating_point_setting();
    numbers::install_arithmetic_fault_stop(stop_on_arithmetic_fault);
}

}  // namespace quorvane::lifecycle
