/*
 * Maps a structured exception code to the run-time error it is reported as, and to whether the
 * floating-point unit is set up afresh first. The table is searched first. A code not in it that
 * has both top severity bits set becomes a system fault. Any other code becomes an unknown fault.
 */
#include "lifecycle/faults/exception_code_numbers.hpp"

#include "console/wincon/interrupted_exit.hpp"

namespace quorvane::lifecycle {

namespace {

struct ExceptionNumber {
    std::uint32_t exception_code;
    FaultNumber fault;
};

// The search stops at the first entry whose code matches, so table order decides between
// duplicates.
constexpr ExceptionNumber exception_numbers[] = {
    {0xC000008E, {streams::error_division_by_zero, true}},                           // floating-point division by zero
    {0xC0000094, {streams::error_division_by_zero, true}},                           // integer division by zero
    {0xC000008C, {streams::error_range_check, false}},                               // array bounds exceeded
    {0xC00000FD, {streams::error_stack_overflow, false}},                            // stack overflow
    {0xC0000091, {streams::error_floating_point_overflow, true}},                    // floating-point overflow
    {0xC000008D, {streams::error_floating_point_underflow, true}},                   // denormal operand
    {0xC0000093, {streams::error_floating_point_underflow, true}},                   // floating-point underflow
    {0xC0000090, {streams::error_invalid_floating_point_operation, true}},           // invalid operation
    {0xC000008F, {streams::error_invalid_floating_point_operation, true}},           // inexact result
    {0xC0000092, {streams::error_invalid_floating_point_operation, true}},           // x87 stack check
    {0xC0000095, {streams::error_arithmetic_overflow, false}},                       // integer overflow
    {0xC0000005, {streams::error_access_violation, true}},                           // access violation
    {0xC000001D, {streams::error_access_violation, true}},                           // illegal instruction
    {console::windows::interrupted_exit_code, {streams::error_system_fault, true}},  // console interrupt exit
    {0xC0000096, {streams::error_privileged_instruction, false}},                    // privileged instruction
};

// Both top bits must be set: masking and then comparing rejects a code that has only one of them.
constexpr std::uint32_t error_severity = 0xC0000000;

}  // namespace

FaultNumber exception_fault_number(std::uint32_t exception_code) {
    for (const ExceptionNumber& entry : exception_numbers) {
        if (entry.exception_code == exception_code) return entry.fault;
    }
    // Worked example: 0xC0001234 is not in the table and its masked bits equal error_severity, so
    // it is a system fault. 0x80001234 falls through to the unknown fault.
    if ((exception_code & error_severity) == error_severity) return {streams::error_system_fault, true};
    return {streams::error_unknown_fault, true};
}

}  // namespace quorvane::lifecycle
