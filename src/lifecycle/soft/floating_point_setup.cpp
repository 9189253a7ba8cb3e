#include "lifecycle/run/floating_point_setup.hpp"

#include "lifecycle/soft/arithmetic_fault_stop.hpp"
#include "numbers/arithmetic_fault.hpp"

#if defined(__x86_64__)
#include "lifecycle/x86_64/floating_point_setting.hpp"
#endif

namespace quorvane::lifecycle {

// The extended arithmetic runs in software and stops the run itself. On an
// x86-64 processor the units still get the run's setting: arithmetic on
// doubles that the compiler keeps in SSE registers faults as it always has.
void set_up_floating_point() {
#if defined(__x86_64__)
    load_floating_point_setting();
#endif
    numbers::install_arithmetic_fault_stop(stop_on_arithmetic_fault);
}

}  // namespace quorvane::lifecycle
