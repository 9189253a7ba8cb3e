#pragma once

#include <cstdint>
#include <type_traits>

#include "numbers/arithmetic_fault.hpp"
#include "numbers/soft/soft_arithmetic.hpp"
#include "numbers/soft/soft_conversion.hpp"
#include "numbers/soft/soft_extended_value.hpp"

// The operations of the software extended value, as the x87 unit makes them
// with the run's setting (round to nearest, ties to even, 64-bit
// significand): each one forms its result by the pieces in soft_*.hpp and
// then raises its fault, if any, where it stands. Each is forced inline, so
// a fault is raised from the code of the routine that does the arithmetic:
// the stop names that routine's place and walks out from its frame, as a
// fault of the unit would.

namespace quorvane::numbers {

namespace soft {

// Every operation first raises a fault that a store to double left waiting,
// as each instruction of the unit does.
[[gnu::always_inline]] constexpr void raise_waiting_fault() {
    if (!std::is_constant_evaluated()) raise_any_deferred_arithmetic_fault();
}

[[gnu::always_inline]] constexpr SoftExtended raised(Outcome outcome) {
    if (outcome.fault != ArithmeticFault::none) raise_arithmetic_fault(outcome.fault);
    return outcome.value;
}

[[gnu::always_inline]] constexpr Order ordered(SoftExtended a, SoftExtended b) {
    raise_waiting_fault();
    const Order order = order_of(a, b);
    if (order == Order::unordered) raise_arithmetic_fault(ArithmeticFault::invalid_operation);
    return order;
}

}  // namespace soft

[[gnu::always_inline]] constexpr SoftExtended::SoftExtended(double value) {
    soft::raise_waiting_fault();
    *this = soft::raised(soft::from_double(value));
}

[[gnu::always_inline]] constexpr SoftExtended::SoftExtended(int value) {
    soft::raise_waiting_fault();
    *this = soft::from_integer(value);
}

[[gnu::always_inline]] constexpr SoftExtended::SoftExtended(std::uint64_t value) {
    soft::raise_waiting_fault();
    *this = soft::from_magnitude(false, value);
}

// The store is the statement's last instruction: its overflow waits for the
// next operation or check.
[[gnu::always_inline]] constexpr SoftExtended::operator double() const {
    soft::raise_waiting_fault();
    const soft::DoubleOutcome outcome = soft::to_double(*this);
    if (outcome.fault == ArithmeticFault::overflow)
        defer_arithmetic_fault(outcome.fault);
    else if (outcome.fault != ArithmeticFault::none)
        raise_arithmetic_fault(outcome.fault);
    return outcome.value;
}

[[gnu::always_inline]] constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
    soft::raise_waiting_fault();
    return soft::raised(soft::sum(a, b));
}

[[gnu::always_inline]] constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) {
    soft::raise_waiting_fault();
    return soft::raised(soft::difference(a, b));
}

namespace soft {

// A second operand that the compiler knows to be ten: the program writes
// its factors and divisors of ten second, as constants. An operand known
// only at run time takes the general way, so that the short way is not
// copied into every product and quotient of the program.
[[gnu::always_inline]] constexpr bool is_ten_when_compiled(SoftExtended b) {
    return __builtin_constant_p(b.sign_and_exponent) && __builtin_constant_p(b.significand) && is_ten(b);
}

}  // namespace soft

[[gnu::always_inline]] constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
    soft::raise_waiting_fault();
    if (soft::is_ten_when_compiled(b) && soft::takes_times_ten_in_registers(a)) return soft::times_ten_in_registers(a);
    return soft::raised(soft::product_in_general(a, b));
}

[[gnu::always_inline]] constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
    soft::raise_waiting_fault();
    if (soft::is_ten_when_compiled(b) && soft::takes_tenth_in_registers(a)) return soft::tenth_in_registers(a);
    return soft::raised(soft::quotient_in_general(a, b));
}

// Changing the sign is exact and raises nothing, not even for a not-a-number.
[[gnu::always_inline]] constexpr SoftExtended operator-(SoftExtended x) {
    soft::raise_waiting_fault();
    return soft::negated(x);
}

// Equality raises an invalid operation only for a signaling not-a-number;
// an ordering comparison for any not-a-number, as the unit's compares do.
[[gnu::always_inline]] constexpr bool operator==(SoftExtended a, SoftExtended b) {
    soft::raise_waiting_fault();
    if (a.is_signaling_nan() || b.is_signaling_nan()) raise_arithmetic_fault(ArithmeticFault::invalid_operation);
    return soft::order_of(a, b) == soft::Order::equal;
}

[[gnu::always_inline]] constexpr bool operator<(SoftExtended a, SoftExtended b) {
    return soft::ordered(a, b) == soft::Order::less;
}
[[gnu::always_inline]] constexpr bool operator>(SoftExtended a, SoftExtended b) {
    return soft::ordered(a, b) == soft::Order::greater;
}
[[gnu::always_inline]] constexpr bool operator<=(SoftExtended a, SoftExtended b) {
    const soft::Order order = soft::ordered(a, b);
    return order == soft::Order::less || order == soft::Order::equal;
}
[[gnu::always_inline]] constexpr bool operator>=(SoftExtended a, SoftExtended b) {
    const soft::Order order = soft::ordered(a, b);
    return order == soft::Order::greater || order == soft::Order::equal;
}

}  // namespace quorvane::numbers
