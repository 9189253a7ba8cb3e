#pragma once

#include <cstdint>

namespace quorvane::streams {

// The number of a run-time error, which is also the exit code of a run it
// stops. 0 means no error.
using ErrorCode = std::uint16_t;

// Left pending by a stream operation that failed.
inline constexpr ErrorCode error_end_of_input = 100;
inline constexpr ErrorCode error_write_refused = 101;
inline constexpr ErrorCode error_stream_closed = 103;
inline constexpr ErrorCode error_stream_not_for_input = 104;
inline constexpr ErrorCode error_stream_not_for_output = 105;
inline constexpr ErrorCode error_not_a_number = 106;

// Raised by the processor and turned into a stop by the fault handler.
inline constexpr ErrorCode error_division_by_zero = 200;
inline constexpr ErrorCode error_range_check = 201;
inline constexpr ErrorCode error_stack_overflow = 202;
inline constexpr ErrorCode error_floating_point_overflow = 205;
inline constexpr ErrorCode error_floating_point_underflow = 206;
inline constexpr ErrorCode error_invalid_floating_point_operation = 207;
inline constexpr ErrorCode error_arithmetic_overflow = 215;
inline constexpr ErrorCode error_access_violation = 216;
inline constexpr ErrorCode error_system_fault = 217;
inline constexpr ErrorCode error_privileged_instruction = 218;
inline constexpr ErrorCode error_unknown_fault = 255;

struct RunTimeErrorMeaning {
    ErrorCode number;
    const char* meaning;
    // False for a number the program keeps for completeness but that no run
    // of it can end with (the dialogue only uses streams that are open the
    // right way; the unit's underflow is masked). The manual page lists
    // exactly the others.
    bool can_end_a_run;
};

inline constexpr RunTimeErrorMeaning run_time_errors[] = {
    {error_end_of_input, "standard input ended", true},
    {error_write_refused, "a write to standard output was refused", true},
    {error_stream_closed, "the stream is not open", false},
    {error_stream_not_for_input, "the stream is not open for input", false},
    {error_stream_not_for_output, "the stream is not open for output", false},
    {error_not_a_number, "text that is not a number where a number was asked for", true},
    {error_division_by_zero, "division by zero", true},
    {error_range_check, "a bound was exceeded", false},
    {error_stack_overflow, "stack overflow", true},
    {error_floating_point_overflow, "floating-point overflow", true},
    {error_floating_point_underflow, "floating-point underflow", false},
    {error_invalid_floating_point_operation, "invalid floating-point operation", true},
    {error_arithmetic_overflow, "integer overflow", true},
    {error_access_violation, "access violation", true},
    {error_system_fault, "a fault the system reports as an error of its own", true},
    {error_privileged_instruction, "privileged instruction", true},
    {error_unknown_fault, "a fault of no other kind, such as a breakpoint", true},
};

}  // namespace quorvane::streams
