#include "support/fault_routines.hpp"

#include <unistd.h>

#include <cfloat>
#include <climits>

namespace quorvane::testing_support {
namespace {

volatile long double x87_one = 1.0L, x87_zero = 0.0L, x87_huge = 1e4000L;
volatile double sse_one = 1.0, sse_zero = 0.0, sse_largest = DBL_MAX, sse_minus_one = -1.0;
volatile int integer_one = 1, integer_zero = 0, integer_minus_one = -1;
volatile int integer_lowest = INT_MIN;

volatile long double x87_result;
volatile double double_result;
volatile int integer_result;

// The x87 unit raises an exception at its next waiting instruction: the
// wait keeps it inside the routine that caused it.
[[noreturn, gnu::noinline]] void x87_division_by_zero() {
    frame_set_up();
    x87_result = x87_one / x87_zero;
    asm volatile("fwait");
    _exit(0);
}
[[noreturn, gnu::noinline]] void x87_overflow() {
    frame_set_up();
    x87_result = x87_huge * x87_huge;
    asm volatile("fwait");
    _exit(0);
}
// The store of an extended value too large for a double, as in the
// dialogue's store of a typed number.
[[noreturn, gnu::noinline]] void x87_store_beyond_double() {
    frame_set_up();
    double_result = static_cast<double>(x87_huge);
    asm volatile("fwait");
    _exit(0);
}
[[noreturn, gnu::noinline]] void x87_invalid() {
    frame_set_up();
    x87_result = x87_zero / x87_zero;
    asm volatile("fwait");
    _exit(0);
}
[[noreturn, gnu::noinline]] void sse_division_by_zero() {
    frame_set_up();
    double_result = sse_one / sse_zero;
    _exit(0);
}
[[noreturn, gnu::noinline]] void sse_overflow() {
    frame_set_up();
    double_result = sse_largest * sse_largest;
    _exit(0);
}
[[noreturn, gnu::noinline]] void sse_invalid() {
    frame_set_up();
    double sse_root;
    asm volatile("sqrtsd %1, %0" : "=x"(sse_root) : "x"(static_cast<double>(sse_minus_one)));
    double_result = sse_root;
    _exit(0);
}
// Written as the instruction itself: in C++ the division is undefined, and a
// checking build would stop on it before the processor does. A zero divisor
// and a quotient that does not fit in an int (the lowest int divided by -1)
// raise the same processor fault; the divisor is read from a register or
// from memory.
template <volatile int& dividend, volatile int& divisor>
[[noreturn, gnu::noinline]] void integer_division_by_register() {
    frame_set_up();
    int quotient = dividend;
    asm volatile("cltd\n\tidivl %1" : "+a"(quotient) : "r"(static_cast<int>(divisor)) : "edx");
    integer_result = quotient;
    _exit(0);
}
template <volatile int& dividend, volatile int& divisor>
[[noreturn, gnu::noinline]] void integer_division_in_memory() {
    frame_set_up();
    int quotient = dividend;
    asm volatile("cltd\n\tidivl %1" : "+a"(quotient) : "m"(divisor) : "edx");
    integer_result = quotient;
    _exit(0);
}
[[noreturn, gnu::noinline]] void illegal_instruction() {
    frame_set_up();
    asm volatile("ud2");
    _exit(0);
}

// Instructions only the kernel may run; Linux reports them as the same
// SIGSEGV that a bad address gives.
[[noreturn, gnu::noinline]] void halt() {
    frame_set_up();
    asm volatile("hlt");
    _exit(0);
}
[[noreturn, gnu::noinline]] void interrupts_off() {
    frame_set_up();
    asm volatile("cli");
    _exit(0);
}
[[noreturn, gnu::noinline]] void breakpoint() {
    frame_set_up();
    asm volatile("int3");
    _exit(0);
}

const FaultRoutine faults[] = {
    {"x87 division by zero", x87_division_by_zero, 200},
    {"x87 overflow", x87_overflow, 205},
    {"x87 store beyond the double range", x87_store_beyond_double, 205},
    {"x87 invalid operation", x87_invalid, 207},
    {"SSE division by zero", sse_division_by_zero, 200},
    {"SSE overflow", sse_overflow, 205},
    {"SSE invalid operation", sse_invalid, 207},
    {"integer division by zero", integer_division_by_register<integer_one, integer_zero>, 200},
    {"integer division by zero in memory", integer_division_in_memory<integer_one, integer_zero>, 200},
    {"INT_MIN / -1, divisor in a register", integer_division_by_register<integer_lowest, integer_minus_one>, 215},
    {"INT_MIN / -1, divisor in memory", integer_division_in_memory<integer_lowest, integer_minus_one>, 215},
    {"illegal instruction", illegal_instruction, 216},
    {"privileged instruction hlt", halt, 218},
    {"privileged instruction cli", interrupts_off, 218},
    {"breakpoint", breakpoint, 255},
};

}  // namespace

std::span<const FaultRoutine> processor_faults() { return faults; }

}  // namespace quorvane::testing_support
