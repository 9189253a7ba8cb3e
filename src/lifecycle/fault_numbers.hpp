#pragma once

#include "console/pending_error.hpp"

namespace quorvane::lifecycle {

inline constexpr console::ErrorCode error_division_by_zero = 200;
inline constexpr console::ErrorCode error_range_check = 201;
inline constexpr console::ErrorCode error_stack_overflow = 202;
inline constexpr console::ErrorCode error_floating_point_overflow = 205;
inline constexpr console::ErrorCode error_floating_point_underflow = 206;
inline constexpr console::ErrorCode error_invalid_floating_point_operation = 207;
inline constexpr console::ErrorCode error_arithmetic_overflow = 215;
inline constexpr console::ErrorCode error_access_violation = 216;
inline constexpr console::ErrorCode error_privileged_instruction = 218;
inline constexpr console::ErrorCode error_unknown_fault = 255;

struct FaultNumber {
    console::ErrorCode number;
    // Whether the floating-point unit is set up afresh before the report,
    // so that an exception still pending in it cannot fire again.
    bool reinitialise_floating_point;
};

// The run-time error for a fault signal and its si_code. A SIGSEGV that is
// a stack overflow has a number of its own; the caller tells it apart.
FaultNumber fault_number(int signal, int signal_code, bool stack_overflow);

}  // namespace quorvane::lifecycle
