#include "lifecycle/run/floating_point_setup.hpp"

#include "lifecycle/soft/arithmetic_fault_stop.hpp"
#include "numbers/arithmetic_fault.hpp"

#if defined(__x86_64__)
#include "lifecycle/x86_64/floating_point_setting.hpp"
#elif defined(__aarch64__)
#include "lifecycle/aarch64/floating_point_setting.hpp"
#elif defined(__arm__)
#include "lifecycle/arm/floating_point_setting.hpp"
#elif defined(__riscv)
#include "lifecycle/riscv64/floating_point_setting.hpp"
#endif

namespace quorvane::lifecycle {

// The extended arithmetic runs in software and stops the run itself. The
// processor's unit still gets the run's setting for the doubles: on x86-64
// arithmetic on doubles kept in SSE registers faults as it always has.
void set_up_floating_point() {
#if defined(__x86_64__) || defined(__aarch64__) || defined(__arm__) || defined(__riscv)
    load_floating_point_setting();
#endif
    numbers::install_arithmetic_fault_stop(stop_on_arithmetic_fault);
}

}  // namespace quorvane::lifecycle
