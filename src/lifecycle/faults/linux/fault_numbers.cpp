#include "lifecycle/faults/linux/fault_numbers.hpp"

#include <csignal>

namespace quorvane::lifecycle {

namespace {

FaultNumber arithmetic_fault_number(int signal_code) {
    switch (signal_code) {
        // An integer quotient that does not fit arrives as a division by zero
        // too; the fault handler tells it apart by the divisor.
        case FPE_FLTDIV:
        case FPE_INTDIV: return {streams::error_division_by_zero, true};
        case FPE_FLTOVF: return {streams::error_floating_point_overflow, true};
        // The kernel reports a denormal operand as an underflow.
        case FPE_FLTUND: return {streams::error_floating_point_underflow, true};
        // An x87 stack fault arrives as an invalid operation.
        case FPE_FLTINV:
        case FPE_FLTRES: return {streams::error_invalid_floating_point_operation, true};
        // A subscript out of range is the bounds fault.
        case FPE_FLTSUB: return {streams::error_range_check, false};
        case FPE_INTOVF: return integer_overflow_fault;
        default: return {streams::error_unknown_fault, true};
    }
}

FaultNumber instruction_fault_number(int signal_code) {
    if (signal_code == ILL_PRVOPC || signal_code == ILL_PRVREG) return {streams::error_privileged_instruction, false};
    return {streams::error_access_violation, true};
}

}  // namespace

FaultNumber fault_number(int signal, int signal_code, bool stack_overflow) {
    switch (signal) {
        case SIGFPE: return arithmetic_fault_number(signal_code);
        case SIGILL: return instruction_fault_number(signal_code);
        case SIGSEGV:
            if (stack_overflow) return {streams::error_stack_overflow, false};
            return {streams::error_access_violation, true};
        case SIGBUS: return {streams::error_access_violation, true};
        default: return {streams::error_unknown_fault, true};
    }
}

}  // namespace quorvane::lifecycle
