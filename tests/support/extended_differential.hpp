#pragma once

// One operation of the software extended value beside the same operation on
// the x87 unit (x86-64 only), compared bit for bit with the faults each
// raised. Both sides run with every fault masked: the software value notes
// its faults while no stop is installed, the unit sets its sticky flags.
//
// Operands come from a 64-bit seed through operand_of, which aims at what
// hurts: ties, cancellation, results at the edges of the denormal and the
// overflow range, the largest finite values, signed zeros, values read from
// decimal text and random bit patterns of canonical values.

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "numbers/arithmetic_fault.hpp"
#include "numbers/soft/soft_extended.hpp"
#include "support/draws.hpp"

namespace quorvane::testing_support {

using numbers::SoftExtended;

enum class Operation : std::uint8_t {
    add,
    subtract,
    multiply,
    divide,
    to_double,
    from_double,
    compare,
    integer_part,
    fractional_part,
    count
};

inline const char* name_of(Operation operation) {
    constexpr const char* names[] = {"add",         "subtract", "multiply",     "divide",         "to double",
                                     "from double", "compare",  "integer part", "fractional part"};
    return names[static_cast<int>(operation)];
}

// The bits of an 80-bit value, as both sides lay them out.
struct Bits80 {
    std::uint64_t significand;
    std::uint16_t sign_and_exponent;
    bool operator==(const Bits80&) const = default;
};

inline long double hardware_of(Bits80 bits) {
    long double value = 0;
    std::memcpy(&value, &bits.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &bits.sign_and_exponent, 2);
    return value;
}

inline Bits80 bits_of(long double value) {
    Bits80 bits{};
    std::memcpy(&bits.significand, &value, 8);
    std::memcpy(&bits.sign_and_exponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return bits;
}

inline SoftExtended soft_of(Bits80 bits) { return SoftExtended::from_bits(bits.sign_and_exponent, bits.significand); }
inline Bits80 bits_of(SoftExtended value) { return {value.significand, value.sign_and_exponent}; }

// What one side gave: the result's bits (a double's in the significand, a
// comparison's order as 0 to 3) and its faults as the bits of ArithmeticFault.
struct SideResult {
    Bits80 bits;
    unsigned faults;
    bool operator==(const SideResult&) const = default;
};

inline unsigned hardware_faults() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    unsigned faults = 0;
    if ((raised & FE_INVALID) != 0) faults |= static_cast<unsigned>(numbers::ArithmeticFault::invalid_operation);
    if ((raised & FE_DIVBYZERO) != 0) faults |= static_cast<unsigned>(numbers::ArithmeticFault::division_by_zero);
    if ((raised & FE_OVERFLOW) != 0) faults |= static_cast<unsigned>(numbers::ArithmeticFault::overflow);
    return faults;
}

inline std::uint64_t double_bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    return bits;
}

inline double double_of(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, 8);
    return value;
}

// Four orders: less, equal, greater, unordered.
inline std::uint64_t order_code(bool less, bool equal, bool greater) { return less ? 0 : equal ? 1 : greater ? 2 : 3; }

// Volatile operands keep the compiler from folding the unit's arithmetic.
inline SideResult on_hardware(Operation operation, Bits80 a_bits, Bits80 b_bits) {
    volatile long double a = hardware_of(a_bits);
    volatile long double b = hardware_of(b_bits);
    std::feclearexcept(FE_ALL_EXCEPT);
    SideResult result{};
    switch (operation) {
        case Operation::add: result.bits = bits_of(static_cast<long double>(a + b)); break;
        case Operation::subtract: result.bits = bits_of(static_cast<long double>(a - b)); break;
        case Operation::multiply: result.bits = bits_of(static_cast<long double>(a * b)); break;
        case Operation::divide: result.bits = bits_of(static_cast<long double>(a / b)); break;
        case Operation::to_double: {
            volatile double stored = static_cast<double>(a);
            result.bits = {double_bits(stored), 0};
            break;
        }
        case Operation::from_double: {
            volatile double source = double_of(a_bits.significand);
            result.bits = bits_of(static_cast<long double>(source));
            break;
        }
        case Operation::compare: {
            const long double x = a, y = b;
            const bool equal = x == y;
            const bool less = x < y;
            const bool greater = x > y;
            result.bits = {order_code(less, equal, greater), 0};
            break;
        }
        case Operation::integer_part: result.bits = bits_of(truncl(a)); break;
        case Operation::fractional_part: result.bits = bits_of(static_cast<long double>(a - truncl(a))); break;
        case Operation::count: break;
    }
    result.faults = hardware_faults();
    return result;
}

inline SideResult in_software(Operation operation, Bits80 a_bits, Bits80 b_bits) {
    const SoftExtended a = soft_of(a_bits);
    const SoftExtended b = soft_of(b_bits);
    numbers::clear_noted_arithmetic_faults();
    SideResult result{};
    switch (operation) {
        case Operation::add: result.bits = bits_of(a + b); break;
        case Operation::subtract: result.bits = bits_of(a - b); break;
        case Operation::multiply: result.bits = bits_of(a * b); break;
        case Operation::divide: result.bits = bits_of(a / b); break;
        case Operation::to_double: result.bits = {double_bits(static_cast<double>(a)), 0}; break;
        case Operation::from_double: result.bits = bits_of(SoftExtended(double_of(a_bits.significand))); break;
        case Operation::compare: {
            const bool equal = a == b;
            const bool less = a < b;
            const bool greater = a > b;
            result.bits = {order_code(less, equal, greater), 0};
            break;
        }
        case Operation::integer_part: result.bits = bits_of(numbers::soft::integer_part(a)); break;
        case Operation::fractional_part: result.bits = bits_of(numbers::soft::fractional_part(a)); break;
        case Operation::count: break;
    }
    result.faults = numbers::noted_arithmetic_faults();
    return result;
}

// A zero of either sign counts as the same integer or fractional part: the
// program never shows the sign of either. An unordered comparison's fault
// is left out: GCC compares long doubles with the signaling fcomi and
// clang with the quiet fucomi, so the unit's answer depends on the
// compiler, and no value the program compares is ever a not-a-number.
inline bool same_results(Operation operation, SideResult hardware, SideResult software) {
    constexpr std::uint64_t unordered = 3;
    if (operation == Operation::compare && hardware.bits.significand == unordered) {
        return hardware.bits == software.bits;
    }
    if (operation == Operation::integer_part || operation == Operation::fractional_part) {
        const auto unsigned_zero = [](SideResult& r) {
            if ((r.bits.sign_and_exponent & 0x7fff) == 0 && r.bits.significand == 0) r.bits.sign_and_exponent = 0;
        };
        unsigned_zero(hardware);
        unsigned_zero(software);
    }
    return hardware == software;
}

// A seed names the same operands anywhere.
using OperandSource = Draws;

// A canonical finite value: the integer bit set exactly when the exponent
// field is not 0.
inline Bits80 canonical(bool negative, int exponent_field, std::uint64_t fraction) {
    fraction &= 0x7fffffffffffffffULL;
    const std::uint64_t integer = exponent_field != 0 ? 0x8000000000000000ULL : 0;
    return {integer | fraction, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent_field)};
}

// Significands that make ties and exact halves: few bits set, or runs of ones.
inline std::uint64_t hurting_fraction(OperandSource& source) {
    switch (source.below(6)) {
        case 0: return 0;
        case 1: return 0x7fffffffffffffffULL >> source.below(64);
        case 2: return (std::uint64_t{1} << source.below(63)) | (std::uint64_t{1} << source.below(63));
        case 3: return 0x7fffffffffffffffULL ^ (std::uint64_t{1} << source.below(63));
        case 4: return (source.next() >> source.below(64)) << source.below(11);
        default: return source.next();
    }
}

inline int exponent_near(OperandSource& source, int centre, int spread) {
    int exponent = centre + static_cast<int>(source.below(2 * spread + 1)) - spread;
    if (exponent < 0) exponent = 0;
    if (exponent > 0x7ffe) exponent = 0x7ffe;
    return exponent;
}

// A value as the program makes one from decimal text: digits folded in
// with M * 10 + d, scaled by a power of ten formed by multiplications.
inline Bits80 from_decimal_text(OperandSource& source) {
    const int digits = 1 + static_cast<int>(source.below(25));
    volatile long double ten = 10.0L;
    long double mantissa = 0;
    for (int i = 0; i < digits; ++i) mantissa = mantissa * ten + static_cast<long double>(source.below(10));
    int power;
    switch (source.below(3)) {
        case 0: power = static_cast<int>(source.below(41)) - 20; break;
        case 1: power = 4900 + static_cast<int>(source.below(61)); break;
        default: power = -4900 - static_cast<int>(source.below(61)); break;
    }
    long double scale = 1;
    for (int i = 0; i < (power < 0 ? -power : power); ++i) scale = scale * ten;
    const long double value = power < 0 ? mantissa / scale : mantissa * scale;
    const long double signed_value = (source.below(2) != 0) ? -value : value;
    return bits_of(signed_value);
}

// The first operand of an operation.
inline Bits80 first_operand(OperandSource& source) {
    const bool negative = source.below(2) != 0;
    switch (source.below(10)) {
        case 0: return canonical(negative, 0, source.below(2) != 0 ? 0 : hurting_fraction(source));  // zeros, denormals
        case 1: return canonical(negative, exponent_near(source, 1, 3), hurting_fraction(source));   // smallest normals
        case 2: return canonical(negative, exponent_near(source, 0x7ffe, 3), hurting_fraction(source));  // largest
        case 3: return canonical(negative, exponent_near(source, 16383, 2), hurting_fraction(source));   // near 1
        case 4:
        case 5: return from_decimal_text(source);
        default: return canonical(negative, static_cast<int>(source.below(0x7fff)), hurting_fraction(source));
    }
}

// The second operand, often tied to the first so that the result lands where
// rounding is hard: a subtraction that cancels, a product or quotient at the
// edge of the denormal or the overflow range, a sum at a tie.
inline Bits80 second_operand(OperandSource& source, Operation operation, Bits80 a) {
    const bool negative = source.below(2) != 0;
    const int a_exponent = a.sign_and_exponent & 0x7fff;
    switch (source.below(4)) {
        case 0: return first_operand(source);
        case 1:
            if (operation == Operation::add || operation == Operation::subtract || operation == Operation::compare) {
                // Close to a, or a whole unit below its last place, or at a tie distance.
                const std::uint64_t nudge = source.next() >> (1 + source.below(63));
                const std::uint64_t significand = source.below(2) != 0 ? a.significand ^ nudge : a.significand - nudge;
                return canonical(negative, exponent_near(source, a_exponent, 66), significand);
            }
            [[fallthrough]];
        default: {
            // A product or quotient within +-70 of the denormal or the overflow edge.
            const int target = source.below(2) != 0 ? 1 + static_cast<int>(source.below(141)) - 70
                                                    : 0x7ffe + static_cast<int>(source.below(141)) - 70;
            int exponent = operation == Operation::divide ? a_exponent - target + 16383 : target - a_exponent + 16383;
            if (exponent < 0) exponent = 0;
            if (exponent > 0x7ffe) exponent = 0x7ffe;
            return canonical(negative, exponent, hurting_fraction(source));
        }
    }
}

// The operand of a conversion from double: any double but a not-a-number,
// denormals and the largest ones often.
inline Bits80 double_operand(OperandSource& source) {
    const std::uint64_t sign = source.below(2) != 0 ? std::uint64_t{1} << 63 : 0;
    std::uint64_t field;
    switch (source.below(4)) {
        case 0: field = 0; break;
        case 1: field = 0x7fe - source.below(3); break;
        case 2: field = source.below(2) != 0 ? 0x7ff : 1; break;
        default: field = source.below(0x7ff); break;
    }
    std::uint64_t fraction = hurting_fraction(source) & ((std::uint64_t{1} << 52) - 1);
    if (field == 0x7ff) fraction = 0;
    return {sign | (field << 52) | fraction, 0};
}

// The operand of a conversion to double: near the double's denormal edge,
// its overflow edge, or with a tie at the 53rd bit.
inline Bits80 to_double_operand(OperandSource& source) {
    const bool negative = source.below(2) != 0;
    switch (source.below(4)) {
        case 0: return canonical(negative, exponent_near(source, 16383 - 1022, 70), hurting_fraction(source));
        case 1: return canonical(negative, exponent_near(source, 16383 + 1023, 3), hurting_fraction(source));
        case 2: {
            const std::uint64_t tie = (source.next() & ~std::uint64_t{0x7ff}) | 0x400;
            return canonical(negative, exponent_near(source, 16383, 1100), tie);
        }
        default: return first_operand(source);
    }
}

struct OperandPair {
    Bits80 a;
    Bits80 b;
};

// The rendering takes the integer and fractional parts of finite values
// only; of an infinity or a not-a-number the two sides need not agree.
inline bool program_takes(Operation operation, Bits80 a) {
    const bool part = operation == Operation::integer_part || operation == Operation::fractional_part;
    return !part || (a.sign_and_exponent & 0x7fff) != 0x7fff;
}

inline OperandPair operands_for(Operation operation, std::uint64_t seed) {
    OperandSource source(seed);
    if (operation == Operation::from_double) return {double_operand(source), {}};
    if (operation == Operation::to_double) return {to_double_operand(source), {}};
    Bits80 a = first_operand(source);
    while (!program_takes(operation, a)) a = first_operand(source);
    return {a, second_operand(source, operation, a)};
}

struct Comparison {
    OperandPair operands;
    SideResult hardware;
    SideResult software;
    bool same;
};

inline Comparison compare_operation(Operation operation, OperandPair operands) {
    const SideResult hardware = on_hardware(operation, operands.a, operands.b);
    const SideResult software = in_software(operation, operands.a, operands.b);
    return {operands, hardware, software, same_results(operation, hardware, software)};
}

}  // namespace quorvane::testing_support
