#pragma once

#include <cstdint>

#include "numbers/soft/soft_extended.hpp"

// The extended value in software, for processors without the x87 unit (or
// when the build asks for it): the same format and the same results, and
// each operation raises its own fault at once.

namespace quorvane::numbers {

using Extended = SoftExtended;

constexpr Extended extended_from_bits(std::uint16_t sign_and_exponent, std::uint64_t significand) {
    return SoftExtended::from_bits(sign_and_exponent, significand);
}

// Arithmetic in software raises its faults whenever it runs, folded or not.
using ExtendedReadAtRunTime = const SoftExtended;

[[gnu::always_inline]] constexpr Extended magnitude_of(Extended x) {
    soft::raise_waiting_fault();
    return soft::magnitude(x);
}

// Truncation toward zero; the sign of a zero result is not kept.
[[gnu::always_inline]] constexpr Extended integer_part(Extended x) {
    soft::raise_waiting_fault();
    return soft::integer_part(x);
}

// Exact: x and its integer part share the exponent grid.
[[gnu::always_inline]] constexpr Extended fractional_part(Extended x) {
    soft::raise_waiting_fault();
    return soft::fractional_part(x);
}

// The integer part of a digit-sized value.
[[gnu::always_inline]] constexpr int digit_of(Extended x) {
    soft::raise_waiting_fault();
    return soft::truncated_to_int(x);
}

// x times ten, count times over, each product rounded and raising its own
// fault, as that many products in a row would.
[[gnu::always_inline]] constexpr Extended times_ten_repeatedly(Extended x, int count) {
    if (soft::takes_times_ten_repeatedly_in_registers(x, count)) {
        soft::raise_waiting_fault();
        return soft::times_ten_repeatedly_in_registers(x, count);
    }
    for (int step = 0; step < count; ++step) x = x * Extended(10);
    return x;
}

// x / 10^exponent, power being that tabled power of ten: the powers up to
// 10^63 by their reciprocals, formed when compiled, and the rest as any
// quotient. Every result and fault as x / power.
[[gnu::always_inline]] constexpr Extended quotient_by_power_of_ten(Extended x, Extended power, std::int64_t exponent) {
    soft::raise_waiting_fault();
    return soft::raised(soft::quotient_by_power_of_ten(x, power, exponent));
}

}  // namespace quorvane::numbers
