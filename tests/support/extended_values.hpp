#pragma once

// What the tests need of extended values whichever path the build computes
// on: their bits, their text for a failure message, and the faults the
// arithmetic raised (the unit's flags, or what the software path noted).

#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#include "numbers/arithmetic_fault.hpp"
#include "numbers/extended.hpp"

namespace quorvane::testing_support {

using numbers::Extended;

inline constexpr bool computed_on_x87 = std::is_same_v<Extended, long double>;

struct ExtendedFields {
    std::uint64_t significand;
    std::uint16_t sign_and_exponent;
};

inline ExtendedFields fields_of(Extended value) {
    ExtendedFields fields{};
    std::memcpy(&fields.significand, &value, 8);
    std::memcpy(&fields.sign_and_exponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return fields;
}

// Bitwise equality of the 80 significant bits, so a negative zero or a value
// one unit off never passes for the expected one.
inline bool same_bits(Extended a, Extended b) {
    const ExtendedFields x = fields_of(a);
    const ExtendedFields y = fields_of(b);
    return x.significand == y.significand && x.sign_and_exponent == y.sign_and_exponent;
}

inline std::string bits_text(Extended value) {
    const ExtendedFields fields = fields_of(value);
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", fields.sign_and_exponent,
                  static_cast<unsigned long long>(fields.significand));
    return text;
}

inline bool is_negative(Extended value) { return (fields_of(value).sign_and_exponent & 0x8000) != 0; }
inline bool is_infinite(Extended value) {
    const ExtendedFields fields = fields_of(value);
    return (fields.sign_and_exponent & 0x7fff) == 0x7fff && (fields.significand << 1) == 0;
}

inline constexpr unsigned overflow_fault = static_cast<unsigned>(numbers::ArithmeticFault::overflow);
inline constexpr unsigned any_fault = static_cast<unsigned>(numbers::ArithmeticFault::invalid_operation) |
                                      static_cast<unsigned>(numbers::ArithmeticFault::division_by_zero) |
                                      overflow_fault;

// With every fault masked, the faults raised since the last clear.
inline void clear_raised_faults() {
    std::feclearexcept(FE_ALL_EXCEPT);
    numbers::clear_noted_arithmetic_faults();
}

inline unsigned raised_faults() {
    if constexpr (!computed_on_x87) return numbers::noted_arithmetic_faults();
    const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    unsigned faults = 0;
    if ((flags & FE_INVALID) != 0) faults |= static_cast<unsigned>(numbers::ArithmeticFault::invalid_operation);
    if ((flags & FE_DIVBYZERO) != 0) faults |= static_cast<unsigned>(numbers::ArithmeticFault::division_by_zero);
    if ((flags & FE_OVERFLOW) != 0) faults |= overflow_fault;
    return faults;
}

// From here on in this process an invalid operation, a division by zero or
// an overflow of the extended arithmetic ends it with exit code 70 plus the
// fault's bit: for death tests that must see no fault at all.
inline void end_process_on_arithmetic_faults() {
    if constexpr (computed_on_x87) {
        feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    } else {
        numbers::install_arithmetic_fault_stop(
            [](numbers::ArithmeticFault fault, const void*, const void*) { std::_Exit(70 + static_cast<int>(fault)); });
    }
}

}  // namespace quorvane::testing_support
