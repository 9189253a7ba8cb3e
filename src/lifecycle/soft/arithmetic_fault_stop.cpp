#include "lifecycle/soft/arithmetic_fault_stop.hpp"

#include "lifecycle/run/program_exit.hpp"
#include "streams/pending_error.hpp"
#include "streams/run_time_errors.hpp"

namespace quorvane::lifecycle {

namespace {

streams::ErrorCode error_number_of(numbers::ArithmeticFault fault) {
    switch (fault) {
        case numbers::ArithmeticFault::division_by_zero: return streams::error_division_by_zero;
        case numbers::ArithmeticFault::overflow: return streams::error_floating_point_overflow;
        default: return streams::error_invalid_floating_point_operation;
    }
}

}  // namespace

// As the fault handler's conversion step: a code left pending by an
// operation before its check would silence the report, whose writes do
// nothing while a code is pending; the fault is what the report is about.
void stop_on_arithmetic_fault(numbers::ArithmeticFault fault, const void* location, const void* frame) {
    streams::clear_pending_error();
    run_time_error_stop(error_number_of(fault), location, frame);
}

}  // namespace quorvane::lifecycle
