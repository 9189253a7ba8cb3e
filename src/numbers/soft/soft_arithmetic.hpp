#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "numbers/soft/reciprocal_division.hpp"
#include "numbers/soft/soft_extended_value.hpp"
#include "numbers/soft/soft_rounding.hpp"

// Sum, product and quotient of two extended values, each rounded once:
//   1. not-a-number, infinity and zero operands take their fixed rules
//      (the unit's: a signaling not-a-number, inf - inf, 0 * inf, 0 / 0 and
//      inf / inf are invalid; a finite value over zero divides by zero)
//   2. finite operands are taken apart into sign, exponent and significand,
//      a denormal at the exponent of field 1
//   3. the exact result, or enough of it, is formed in 128-bit integers:
//      sums aligned with a trace of what a shift drops, products whole,
//      quotients to 64 bits with the remainder deciding the rest
//   4. one rounding (soft_rounding.hpp)
// A quotient by ten, which the rendering makes for every integer digit,
// has a short way by the reciprocal of five (tenth_in_registers); a
// product by ten, which the conversion makes for every digit and the
// rendering for every fraction digit, one by a shift and an add
// (times_ten_in_registers), and a run of such products two at a time with
// the exponent set once (times_ten_repeatedly_in_registers). Each is taken only where
// it gives the general way's bits, and the general way takes every other
// operand.

namespace quorvane::numbers::soft {

// A not-a-number operand passes through quieted, the one with the larger
// significand when both are, the positive one of equal significands; a
// signaling one is an invalid operation too.
constexpr Outcome nan_operand_result(SoftExtended a, SoftExtended b) {
    const bool signaling = a.is_signaling_nan() || b.is_signaling_nan();
    SoftExtended chosen = a;
    if (!a.is_nan() ||
        (b.is_nan() && (b.significand > a.significand || (b.significand == a.significand && a.negative())))) {
        chosen = b;
    }
    chosen.significand |= quiet_bit;
    return {chosen, signaling ? ArithmeticFault::invalid_operation : ArithmeticFault::none};
}

// a + b, and a - b as the sum with the second operand's sign turned.
constexpr Outcome sum(SoftExtended a, SoftExtended b) {
    if (a.is_special() || b.is_special()) {
        if (a.is_nan() || b.is_nan()) return nan_operand_result(a, b);
        if (a.is_infinity() && b.is_infinity()) return a.negative() == b.negative() ? exact(a) : invalid();
        return exact(a.is_infinity() ? a : b);
    }
    if (b.is_zero()) {
        // Zeros of both signs sum to +0, except two negative ones.
        if (a.is_zero()) return exact(zero(a.negative() && b.negative()));
        return exact(a);
    }
    if (a.is_zero()) return exact(b);

    // The larger magnitude first; it gives the sign and the exponent.
    const bool b_larger =
        b.exponent() > a.exponent() || (b.exponent() == a.exponent() && b.significand > a.significand);
    const SoftExtended large = b_larger ? b : a;
    const SoftExtended small = b_larger ? a : b;
    std::int32_t exponent = large.exponent();
    const Wide large_wide = Wide{large.significand} << 64;
    const int distance = exponent - small.exponent();

    if (large.negative() == small.negative()) {
        // Aligned below the larger one's significand. Up to 64 places only
        // the zeros below the significand fall out, so no trace is needed.
        const Wide small_wide = distance <= 64 ? Wide{small.significand} << (64 - distance)
                                               : shift_right_sticky(Wide{small.significand} << 64, distance);
        Wide total = large_wide + small_wide;
        if (total < large_wide) {
            // The carry out of the top: one place up, the dropped bit kept as a trace.
            total = (total >> 1) | (total & 1) | (Wide{1} << 127);
            ++exponent;
        }
        // A normal larger operand has its integer bit on top already, and
        // a sum of like signs only grows: nothing to bring up.
        if (large.exponent_field() != 0) return rounded_extended(large.negative(), exponent, total);
        return normalized_and_rounded(large.negative(), exponent, total);
    }
    // Equal magnitudes cancel to +0.
    const Wide small_wide = shift_right_sticky(Wide{small.significand} << 64, distance);
    const Wide difference = large_wide - small_wide;
    if (difference == 0) return exact(zero(false));
    return normalized_and_rounded(large.negative(), exponent, difference);
}

constexpr SoftExtended negated(SoftExtended x) {
    return SoftExtended::from_bits(static_cast<std::uint16_t>(x.sign_and_exponent ^ sign_bit), x.significand);
}

// A not-a-number operand passes through as it is, its sign not turned.
constexpr Outcome difference(SoftExtended a, SoftExtended b) {
    if (a.is_nan() || b.is_nan()) return nan_operand_result(a, b);
    return sum(a, negated(b));
}

constexpr SoftExtended magnitude(SoftExtended x) {
    return SoftExtended::from_bits(static_cast<std::uint16_t>(x.sign_and_exponent & exponent_field), x.significand);
}

constexpr bool is_ten(SoftExtended x) {
    return x.sign_and_exponent == 0x4002 && x.significand == 0xA000000000000000ULL;
}

// The product through its whole 128 bits, for any operands. Out of line,
// as the quotient's: a call is cheap beside either, and a copy inlined at
// every product would make the program larger for nothing.
[[gnu::noinline]] constexpr Outcome product_in_general(SoftExtended a, SoftExtended b) {
    const bool negative = a.negative() != b.negative();
    if (a.is_special() || b.is_special()) {
        if (a.is_nan() || b.is_nan()) return nan_operand_result(a, b);
        if (a.is_zero() || b.is_zero()) return invalid();
        return exact(infinity(negative));
    }
    if (a.is_zero() || b.is_zero()) return exact(zero(negative));
    // Both significands below 2^64: the product is exact in 128 bits.
    const Wide whole = Wide{a.significand} * b.significand;
    return normalized_and_rounded(negative, a.exponent() + b.exponent() - exponent_bias + 1, whole);
}

// 10x for a normal x whose exponent field is at most 0x7ffa, in 64-bit
// registers. With s the significand, 10s = 2 * 5s, and 5s lies between
// 2^65 and 2^67: the product's significand is 5s rounded at place 2, or at
// place 3 once 5s reaches 2^66 (from s = ceil(2^66 / 5) on), and the
// exponent rises by 3 or 4. Rounding never carries into the next power of
// two: below that s the largest 5s, 5 * 0xcccccccccccccccc, is a multiple
// of 4, and from it on 10s stays below 10 * 2^64 < 2^68 - 2^4. So the
// exponent stays below all ones: no overflow can arise here. Every other
// operand (zero, denormal, not finite, or so large that the product could
// overflow) takes the general product, which raises the fault where it
// arises.
constexpr bool takes_times_ten_in_registers(SoftExtended x) {
    return x.exponent_field() != 0 && x.exponent_field() <= exponent_field - 5;
}

// The rounded 5s as a base of shifts and adds and a small adjustment:
//   at place 2   base s + floor(s/4), which is floor(5s/4) itself
//   at place 3   base floor(s/2) + floor(s/8), floor(5s/8) or one less
// With s = 16m + r, r its lowest four bits, floor(5s/4) = 20m + floor(5r/4)
// and floor(5s/8) = 10m + floor(5r/8): m moves each base and each floor by
// the same even amount, and the dropped bits of 5s are those of 5r. So
// what rounding to nearest, ties to even, adds to the base (0, 1 or 2)
// depends on the place and r alone, and a table of two bits an entry,
// formed from the definition for the 32 cases, holds it. The base at
// place 2 does not carry out of 64 bits: s is at most 0xcccccccccccccccc
// there, and s + floor(s/4) at most all ones.
// Rounds x / 2^place to nearest, ties to even, for the small exact
// integers the tables of the products by ten are formed from.
constexpr std::uint64_t rounded_at_place(std::uint64_t x, std::uint64_t place) {
    const std::uint64_t half = std::uint64_t{1} << (place - 1);
    const std::uint64_t dropped = x & ((half << 1) - 1);
    const std::uint64_t kept = x >> place;
    return kept + ((dropped > half || (dropped == half && (kept & 1) != 0)) ? 1 : 0);
}

inline constexpr std::uint64_t tenfold_adjustments = [] {
    std::uint64_t table = 0;
    for (std::uint64_t one_up = 0; one_up < 2; ++one_up) {
        for (std::uint64_t r = 0; r < 16; ++r) {
            const std::uint64_t base = one_up != 0 ? (r >> 1) + (r >> 3) : r + (r >> 2);
            table |= (rounded_at_place(5 * r, 2 + one_up) - base) << (2 * (16 * one_up + r));
        }
    }
    return table;
}();

// Gives the product's significand and how far the exponent rises. Without
// branches, since where 5s stands depends on the digits: both roundings
// are formed side by side from the operand alone and a mask chooses
// between them, so that no compiler turns the choice into a jump, and a
// run of products waits on each for a few adds and shifts.
struct Tenfold {
    std::uint64_t significand;
    std::uint64_t rise;
};

inline constexpr std::uint64_t tenfold_rises_by_four_from = 0xcccccccccccccccdULL;  // ceil(2^66 / 5)

constexpr Tenfold tenfold_significand(std::uint64_t s) {
    const std::uint64_t one_up = s >= tenfold_rises_by_four_from ? 1 : 0;
    const std::uint64_t chosen_one_up = 0 - one_up;
    const std::uint64_t entry = 2 * (s & 15);
    const std::uint64_t at_two = s + (s >> 2) + ((tenfold_adjustments >> entry) & 3);
    const std::uint64_t at_three = (s >> 1) + (s >> 3) + ((tenfold_adjustments >> (32 + entry)) & 3);
    return {at_two ^ ((at_two ^ at_three) & chosen_one_up), 3 + one_up};
}

// Two products by ten in one step, as a run makes them: the chain of a
// run then waits on one product, a table entry and a choice for every two
// digits. The second product rises by four places once the first one's
// significand t reaches ceil(2^66 / 5). Below the place-3 start t grows
// with s, so that happens from one s on, found at compile time by halving;
// from the place-3 start on it never does, since t <= 5s/8 + 1 stays below
// 0.625 * 2^64 + 1. With s = 128q + r, r its lowest seven bits, and Rp
// rounding x / 2^p to nearest, ties to even:
//   place 2, then 2   t = 160q + R2(5r)   u = 200q + R2(5 R2(5r))
//   place 2, then 3   t = 160q + R2(5r)   u = 100q + R3(5 R2(5r))
//   place 3, then 2   t =  80q + R3(5r)   u = 100q + R2(5 R3(5r))
// since adding an even integer to what is rounded moves the rounded value
// by as much, and 160q, 80q, 200q and 100q are even. So each case is a
// multiple of q and an entry by r (at most R2(5 R2(5 * 127)) = 199), and
// the exponent rises by 6, 7 and 7. The cases not chosen are formed too,
// and may wrap; only the chosen one is the product, and it fits 64 bits as
// the two products' significand does.
struct TenfoldTwiceEntries {
    std::array<std::uint8_t, 128> two_then_two;
    std::array<std::uint8_t, 128> two_then_three;
    std::array<std::uint8_t, 128> three_then_two;
};

inline constexpr TenfoldTwiceEntries tenfold_twice_entries = [] {
    TenfoldTwiceEntries entries{};
    for (std::uint64_t r = 0; r < 128; ++r) {
        const std::uint64_t first_at_two = rounded_at_place(5 * r, 2);
        const std::uint64_t first_at_three = rounded_at_place(5 * r, 3);
        entries.two_then_two[r] = static_cast<std::uint8_t>(rounded_at_place(5 * first_at_two, 2));
        entries.two_then_three[r] = static_cast<std::uint8_t>(rounded_at_place(5 * first_at_two, 3));
        entries.three_then_two[r] = static_cast<std::uint8_t>(rounded_at_place(5 * first_at_three, 2));
    }
    return entries;
}();

// The least s below the place-3 start whose tenfold reaches it.
inline constexpr std::uint64_t tenfold_twice_rises_by_seven_from = [] {
    std::uint64_t low = std::uint64_t{1} << 63;
    std::uint64_t high = tenfold_rises_by_four_from;
    while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (tenfold_significand(middle).significand >= tenfold_rises_by_four_from) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}();

constexpr Tenfold tenfold_twice_significand(std::uint64_t s) {
    const std::uint64_t q = s >> 7;
    const std::uint64_t r = s & 127;
    const std::uint64_t two_then_two = 200 * q + tenfold_twice_entries.two_then_two[r];
    const std::uint64_t two_then_three = 100 * q + tenfold_twice_entries.two_then_three[r];
    const std::uint64_t three_then_two = 100 * q + tenfold_twice_entries.three_then_two[r];
    const bool rises_by_seven = s >= tenfold_twice_rises_by_seven_from;
    std::uint64_t chosen = rises_by_seven ? two_then_three : two_then_two;
    chosen = s >= tenfold_rises_by_four_from ? three_then_two : chosen;
    return {chosen, rises_by_seven ? 7U : 6U};
}

constexpr SoftExtended times_ten_in_registers(SoftExtended x) {
    const Tenfold tenfold = tenfold_significand(x.significand);
    const auto exponent = static_cast<std::uint16_t>(x.exponent_field() + static_cast<int>(tenfold.rise));
    return SoftExtended::from_bits(static_cast<std::uint16_t>((x.sign_and_exponent & sign_bit) | exponent),
                                   tenfold.significand);
}

// x times ten, count times over, each product rounded, as the conversion
// makes them for the digits that round away. Each product rises by at most
// 4 places (10 < 16), so a run that starts at a normal exponent field of
// at most 0x7ffa - 4 (count - 1) takes the register way at every product:
// the significand goes through them in a register, two products a step
// (tenfold_twice_significand), and the exponent is put together once, at
// the end. Any other run is made product by product.
constexpr bool takes_times_ten_repeatedly_in_registers(SoftExtended x, int count) {
    return count > 0 && x.exponent_field() != 0 && x.exponent_field() <= exponent_field - 5 - 4 * (count - 1);
}

constexpr SoftExtended times_ten_repeatedly_in_registers(SoftExtended x, int count) {
    std::uint64_t significand = x.significand;
    std::uint64_t rise = 0;
    int left = count;
    for (; left >= 2; left -= 2) {
        const Tenfold hundredfold = tenfold_twice_significand(significand);
        significand = hundredfold.significand;
        rise += hundredfold.rise;
    }
    if (left == 1) {
        const Tenfold tenfold = tenfold_significand(significand);
        significand = tenfold.significand;
        rise += tenfold.rise;
    }
    const auto exponent = static_cast<std::uint16_t>(x.exponent_field() + static_cast<int>(rise));
    return SoftExtended::from_bits(static_cast<std::uint16_t>((x.sign_and_exponent & sign_bit) | exponent),
                                   significand);
}

constexpr Outcome product(SoftExtended a, SoftExtended b) {
    if (is_ten(b) && takes_times_ten_in_registers(a)) return exact(times_ten_in_registers(a));
    return product_in_general(a, b);
}

// Bits below the 64 quotient bits, from the remainder: the half place set
// when the rest is at least half a unit, the lowest bit when it is not
// exactly zero or exactly half.
constexpr Wide remainder_trace(std::uint64_t remainder, std::uint64_t divisor) {
    if (remainder == 0) return 0;
    const std::uint64_t rest_to_unit = divisor - remainder;
    if (remainder == rest_to_unit) return Wide{1} << 63;
    return remainder > rest_to_unit ? (Wide{1} << 63) | 1 : 1;
}

// The significand moved up to its integer bit, for a denormal operand.
struct Normalized {
    std::uint64_t significand;
    std::int32_t exponent;
};

constexpr Normalized normalized(SoftExtended x) {
    const int shift = leading_zeros(x.significand);
    return {x.significand << shift, x.exponent() - shift};
}

// x / 10 for a normal x with an exponent field of 5 or more, whose tenth
// is normal too, in 64-bit registers. With s the significand, s = 5q + r;
// since 2^64 = 5 * 0x3333333333333333 + 1, s * 2^64 / 5 = q * 2^64 +
// r * 0x3333333333333333 + r / 5, where r * 0x3333333333333333 fits 64
// bits. q has its top bit at place 60 or 61, so the tenth's significand is
// that sum moved up by 3 or 2 places. What falls below it is the moved-up
// low word, exactly 0 when r is 0 and otherwise one of eight patterns
// (0x3333333333333330, ..., 0xcccccccccccccccc), none within 8 of a half
// or a whole unit, plus r / 5 moved up, below 8: never a tie, so the low
// word's top bit alone decides the rounding.
constexpr bool takes_tenth_in_registers(SoftExtended x) {
    return x.exponent_field() >= 5 && x.exponent_field() != exponent_field;
}

constexpr SoftExtended tenth_in_registers(SoftExtended x) {
    const std::uint64_t s = x.significand;
    const std::uint64_t q = s / 5;
    const std::uint64_t r = s - q * 5;
    const std::uint64_t low = r * 0x3333333333333333ULL;
    const int shift = (q >> 61) != 0 ? 2 : 3;
    const std::uint64_t kept = (q << shift) | (low >> (64 - shift));
    const std::uint64_t up = (low << shift) >> 63;
    const std::uint64_t rounded = kept + up;
    const std::uint64_t carried = rounded == 0 ? 1 : 0;
    const auto exponent = static_cast<std::uint16_t>(x.exponent_field() - 1 - shift + static_cast<int>(carried));
    return SoftExtended::from_bits(static_cast<std::uint16_t>((x.sign_and_exponent & sign_bit) | exponent),
                                   rounded | (carried << 63));
}

// No reciprocal: every divisor's is at least 1, since (B^2 - 1) / d > B
// for every d below B = 2^64.
inline constexpr std::uint64_t no_reciprocal = 0;

// The quotient of any operands. Its 128-by-64-bit step takes the divisor's
// reciprocal when one is given (of a normal divisor's significand, formed
// by reciprocal_of), the compiler's division otherwise; both give the
// same quotient and remainder. One body out of line for both, as the
// product's: a call is cheap beside either, and a copy for each step, or
// inlined where each is used, would make the program larger for nothing.
[[gnu::noinline]] constexpr Outcome quotient_by_step(SoftExtended a, SoftExtended b, std::uint64_t reciprocal) {
    const bool negative = a.negative() != b.negative();
    if (a.is_special() || b.is_special()) {
        if (a.is_nan() || b.is_nan()) return nan_operand_result(a, b);
        if (a.is_infinity() && b.is_infinity()) return invalid();
        return exact(a.is_infinity() ? infinity(negative) : zero(negative));
    }
    if (b.is_zero()) {
        if (a.is_zero()) return invalid();
        return {infinity(negative), ArithmeticFault::division_by_zero};
    }
    if (a.is_zero()) return exact(zero(negative));

    // With both significands at their integer bit the quotient lies between
    // 1/2 and 2: shifted so that it takes exactly 64 bits. The dividend's
    // high word is then below the divisor.
    const Normalized n = normalized(a);
    const Normalized d = normalized(b);
    const bool at_least_one = n.significand >= d.significand;
    const std::uint64_t high = at_least_one ? n.significand >> 1 : n.significand;
    const std::uint64_t low = at_least_one ? n.significand << 63 : 0;
    const WordQuotient q = reciprocal != no_reciprocal ? divided_by_reciprocal(high, low, d.significand, reciprocal)
                                                       : divided_by_routine(high, low, d.significand);
    const std::int32_t exponent = n.exponent - d.exponent + exponent_bias - (at_least_one ? 0 : 1);
    return rounded_extended(negative, exponent, (Wide{q.whole} << 64) | remainder_trace(q.remainder, d.significand));
}

// The quotient through the compiler's 128-by-64-bit division, for any operands.
constexpr Outcome quotient_in_general(SoftExtended a, SoftExtended b) { return quotient_by_step(a, b, no_reciprocal); }

// The quotient by a normal divisor whose significand's reciprocal is given:
// the general quotient's bits and faults, its step by the reciprocal.
constexpr Outcome quotient_by_reciprocal(SoftExtended a, SoftExtended b, std::uint64_t reciprocal) {
    return quotient_by_step(a, b, reciprocal);
}

constexpr Outcome quotient(SoftExtended a, SoftExtended b) {
    if (is_ten(b) && takes_tenth_in_registers(a)) return exact(tenth_in_registers(a));
    return quotient_in_general(a, b);
}

// The reciprocals of the significands of 10^0 to 10^63, each power formed
// as the conversion's table of powers forms it, by successive rounded
// products by ten. The conversion divides by one of them for every number
// with up to 63 fraction digits and no exponent, or a small negative one:
// the decimals a class types, and long ones pasted in. A higher power
// comes only with a large negative exponent; each would cost the page's
// module 8 bytes more.
inline constexpr int powers_of_ten_with_reciprocals = 64;

inline constexpr std::array<std::uint64_t, powers_of_ten_with_reciprocals> power_of_ten_reciprocals = [] {
    std::array<std::uint64_t, powers_of_ten_with_reciprocals> reciprocals{};
    constexpr SoftExtended ten = SoftExtended::from_bits(0x4002, 0xA000000000000000ULL);
    SoftExtended power = SoftExtended::from_bits(0x3fff, integer_bit);
    for (std::uint64_t& reciprocal : reciprocals) {
        reciprocal = reciprocal_of(power.significand);
        power = product_in_general(power, ten).value;
    }
    return reciprocals;
}();

// The quotient by a tabled power of ten, by its reciprocal where the
// table has one. Out of line, so that the conversion's code carries one
// call for it.
[[gnu::noinline]] constexpr Outcome quotient_by_power_of_ten(SoftExtended x, SoftExtended power,
                                                             std::int64_t exponent) {
    const bool has_reciprocal = exponent >= 0 && exponent < powers_of_ten_with_reciprocals;
    return quotient_by_step(
        x, power, has_reciprocal ? power_of_ten_reciprocals[static_cast<std::size_t>(exponent)] : no_reciprocal);
}

enum class Order : std::uint8_t { less, equal, greater, unordered };

// Finite canonical values order as their magnitudes' bit patterns do.
constexpr Order order_of(SoftExtended a, SoftExtended b) {
    if (a.is_nan() || b.is_nan()) return Order::unordered;
    if (a.is_zero() && b.is_zero()) return Order::equal;
    if (a.negative() != b.negative()) return a.negative() ? Order::less : Order::greater;
    const Wide a_key = (Wide{static_cast<std::uint64_t>(a.exponent_field())} << 64) | a.significand;
    const Wide b_key = (Wide{static_cast<std::uint64_t>(b.exponent_field())} << 64) | b.significand;
    if (a_key == b_key) return Order::equal;
    return (a_key < b_key) != a.negative() ? Order::less : Order::greater;
}

}  // namespace quorvane::numbers::soft
