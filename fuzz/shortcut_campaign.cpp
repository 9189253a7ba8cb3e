// Campaigns of the short ways of the extended arithmetic, each against the
// general algorithm it stands in for, case by case on inputs drawn from
// consecutive seeds and aimed at the edges: powers of ten and a few units
// around them, runs of nines, halves, long mantissas, exponents over the
// whole range and up to where the product overflows.
//
//   normal rounding    a result rounded on its two 64-bit halves, against
//                      the general rounding (software value)
//   times ten          the product by ten in 64-bit registers, against the
//                      general product and against the x87 unit, faults
//                      included
//   tenth              the quotient by ten in 64-bit registers, the same way
//   integer digits     renderings with the integer digits by 64-bit
//                      integers, against the same renderings by the ladder
//                      (this build's extended value)
//   conversion         this build's text-to-number conversion, against the
//                      conversion's steps made one by one on the x87 unit:
//                      value, verdict and faults
//
// Prints, per campaign, the cases, the cases per second and the
// differences, and the first differences in full.
//
//   shortcut_campaign [cases per campaign [first seed]]    (default 10^7, seed 1)

#include <cfenv>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numbers/arithmetic_fault.hpp"
#include "numbers/number_rendering.hpp"
#include "numbers/soft/soft_extended.hpp"
#include "numbers/text_to_number.hpp"
#include "support/extended_differential.hpp"

namespace {

using namespace quorvane;
using numbers::SoftExtended;
using testing_support::Bits80;
using testing_support::bits_of;
using testing_support::hardware_faults;
using testing_support::hardware_of;
using Wide = numbers::soft::Wide;

constexpr int differences_shown = 5;

// Every seed gives an independent stream.
struct Draw : testing_support::Draws {
    explicit Draw(std::uint64_t seed) : Draws(seed * 0x9e3779b97f4a7c15ULL) {}
    std::uint64_t bits() { return next(); }
};

struct Tally {
    const char* name;
    std::uint64_t cases = 0;
    std::uint64_t differences = 0;
    double seconds = 0;

    bool show_next() { return ++differences <= differences_shown; }
};

// A significand with its integer bit whose low bits land on the patterns
// that rounding decides on: all ones, all zeros, a single bit, or random.
std::uint64_t significand_of(Draw& draw) {
    constexpr std::uint64_t top = std::uint64_t{1} << 63;
    switch (draw.below(6)) {
        case 0: return ~std::uint64_t{0};
        case 1: return top | (draw.bits() & 0xf);
        case 2: return top | ~(draw.bits() & 0xf);
        case 3: return top | (std::uint64_t{1} << draw.below(63));
        default: return top | draw.bits();
    }
}

// Exponent fields anywhere, most of them at the two ends of the range.
int exponent_field_of(Draw& draw) {
    switch (draw.below(4)) {
        case 0: return draw.between(1, 80);
        case 1: return draw.between(0x7fff - 80, 0x7ffe);
        default: return draw.between(1, 0x7ffe);
    }
}

void normal_rounding_case(std::uint64_t seed, Tally& tally) {
    Draw draw(seed);
    const std::int32_t exponent = draw.between(1, 0x7ffd);
    const std::uint64_t high = significand_of(draw);
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    std::uint64_t low = draw.bits();
    switch (draw.below(5)) {
        case 0: low = half; break;
        case 1: low = half + 1; break;
        case 2: low = half - 1; break;
        case 3: low = draw.below(2) == 0 ? 0 : ~std::uint64_t{0}; break;
        default: break;
    }
    const bool negative = draw.below(2) == 0;
    const Wide wide = (Wide{high} << 64) | low;
    const numbers::soft::Outcome general = numbers::soft::rounded_extended_in_general(negative, exponent, wide);
    const numbers::soft::Outcome shortcut = numbers::soft::rounded_extended(negative, exponent, wide);
    ++tally.cases;
    if (bits_of(general.value) != bits_of(shortcut.value) || general.fault != shortcut.fault) {
        if (tally.show_next()) {
            std::printf("difference: normal rounding seed %" PRIu64 ": exponent %d wide %016" PRIx64 "%016" PRIx64
                        " -> general %04x:%016" PRIx64 ", short %04x:%016" PRIx64 "\n",
                        seed, exponent, high, low, general.value.sign_and_exponent, general.value.significand,
                        shortcut.value.sign_and_exponent, shortcut.value.significand);
        }
    }
}

// Powers of ten on the x87 unit, formed by successive products.
long double unit_powers[numbers::largest_power_of_ten + 1];

void form_unit_powers() {
    volatile long double power = 1;
    for (long double& each : unit_powers) {
        each = power;
        power = power * 10.0L;
    }
}

// Operands of a product or quotient by ten: the conversion's and the rendering's values,
// powers of ten and their neighbours, and every exponent up to the top,
// where the product overflows.
SoftExtended times_ten_operand(Draw& draw) {
    const std::uint16_t sign = draw.below(2) == 0 ? 0 : 0x8000;
    switch (draw.below(5)) {
        case 0: {
            const int power = draw.below(numbers::largest_power_of_ten + 1);
            Bits80 bits = bits_of(unit_powers[power]);
            bits.significand += static_cast<std::uint64_t>(draw.between(-4, 4));
            if (bits.significand >> 63 == 0) bits.significand |= std::uint64_t{1} << 63;
            return SoftExtended::from_bits(static_cast<std::uint16_t>(bits.sign_and_exponent | sign), bits.significand);
        }
        case 1:  // a denormal or zero
            return SoftExtended::from_bits(sign, draw.below(2) == 0 ? 0 : draw.bits() >> draw.below(64));
        case 2:  // at the top, where ten times overflows
            return SoftExtended::from_bits(static_cast<std::uint16_t>(sign | draw.between(0x7ff6, 0x7ffe)),
                                           significand_of(draw));
        default:
            return SoftExtended::from_bits(static_cast<std::uint16_t>(sign | exponent_field_of(draw)),
                                           significand_of(draw));
    }
}

void times_ten_case(std::uint64_t seed, Tally& tally) {
    Draw draw(seed);
    const SoftExtended x = times_ten_operand(draw);
    const SoftExtended ten = 10;
    const numbers::soft::Outcome general = numbers::soft::product_in_general(x, ten);
    const numbers::soft::Outcome shortcut = numbers::soft::product(x, ten);
    const SoftExtended operator_product = x * ten;

    std::feclearexcept(FE_ALL_EXCEPT);
    const Bits80 unit = bits_of(static_cast<long double>(hardware_of(bits_of(x)) * 10.0L));
    const unsigned unit_faults = hardware_faults();

    ++tally.cases;
    const bool same = bits_of(general.value) == bits_of(shortcut.value) && general.fault == shortcut.fault &&
                      bits_of(operator_product) == bits_of(shortcut.value) && unit == bits_of(shortcut.value) &&
                      unit_faults == static_cast<unsigned>(shortcut.fault);
    if (!same && tally.show_next()) {
        std::printf("difference: times ten seed %" PRIu64 ": %04x:%016" PRIx64 " -> general %04x:%016" PRIx64
                    " fault %u, short %04x:%016" PRIx64 " fault %u, x87 %04x:%016" PRIx64 " faults %u\n",
                    seed, x.sign_and_exponent, x.significand, general.value.sign_and_exponent,
                    general.value.significand, static_cast<unsigned>(general.fault), shortcut.value.sign_and_exponent,
                    shortcut.value.significand, static_cast<unsigned>(shortcut.fault), unit.sign_and_exponent,
                    unit.significand, unit_faults);
    }
}

void tenth_case(std::uint64_t seed, Tally& tally) {
    Draw draw(seed);
    const SoftExtended x = times_ten_operand(draw);
    const SoftExtended ten = 10;
    const numbers::soft::Outcome general = numbers::soft::quotient_in_general(x, ten);
    const numbers::soft::Outcome shortcut = numbers::soft::quotient(x, ten);
    const SoftExtended operator_quotient = x / ten;

    std::feclearexcept(FE_ALL_EXCEPT);
    const Bits80 unit = bits_of(static_cast<long double>(hardware_of(bits_of(x)) / 10.0L));
    const unsigned unit_faults = hardware_faults();

    ++tally.cases;
    const bool same = bits_of(general.value) == bits_of(shortcut.value) && general.fault == shortcut.fault &&
                      bits_of(operator_quotient) == bits_of(shortcut.value) && unit == bits_of(shortcut.value) &&
                      unit_faults == static_cast<unsigned>(shortcut.fault);
    if (!same && tally.show_next()) {
        std::printf("difference: tenth seed %" PRIu64 ": %04x:%016" PRIx64 " -> general %04x:%016" PRIx64
                    ", short %04x:%016" PRIx64 ", x87 %04x:%016" PRIx64 " faults %u\n",
                    seed, x.sign_and_exponent, x.significand, general.value.sign_and_exponent,
                    general.value.significand, shortcut.value.sign_and_exponent, shortcut.value.significand,
                    unit.sign_and_exponent, unit.significand, unit_faults);
    }
}

// Magnitudes for the rendering, most in the integer digits' short range:
// powers of ten and a few units around them, runs of nines with and
// without a fraction, halves, whole 64-bit significands, and some beyond.
long double rendered_magnitude(Draw& draw) {
    const long double power = unit_powers[draw.between(1, 16)];
    constexpr std::uint64_t top = std::uint64_t{1} << 63;
    switch (draw.below(7)) {
        case 0: {  // 10^k, a few units of the last place around it
            Bits80 bits = bits_of(power);
            bits.significand += static_cast<std::uint64_t>(draw.between(-3, 3));
            return bits.significand >> 63 == 0 ? power : hardware_of(bits);
        }
        case 1:  // a run of nines, then a fraction of nines or none
            return power - 1 + (draw.below(2) == 0 ? 0 : 1 - 1 / static_cast<long double>(1ULL << draw.below(60)));
        case 2:  // a half, or a half at some decimal
            return static_cast<long double>(draw.bits() >> draw.between(11, 63)) + 0.5L / unit_powers[draw.below(5)];
        case 3:  // the whole significand, anywhere below 2^53
            return hardware_of({top | draw.bits(), static_cast<std::uint16_t>(16383 + draw.below(53))});
        case 4:  // a double, as the dialogue stores them
            return static_cast<double>(power * (static_cast<long double>(draw.bits() >> 11) / 0x1p53L));
        case 5:  // just past the short range, and just below one
            return hardware_of({top | draw.bits(), static_cast<std::uint16_t>(draw.below(2) == 0
                                                                                  ? 16383 + draw.between(53, 70)
                                                                                  : 16382)});
        default:  // anywhere from 10^-5000 to 10^5000
            return hardware_of({top | draw.bits(), static_cast<std::uint16_t>(16383 + draw.between(-16600, 16600))});
    }
}

// The same 80 bits as this build's extended value.
numbers::Extended extended_of(Bits80 bits) {
    numbers::Extended value{};
    std::memcpy(static_cast<void*>(&value), &bits.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &bits.sign_and_exponent, 2);
    return value;
}

Bits80 bits_of_extended(const numbers::Extended& value) {
    Bits80 bits;
    std::memcpy(&bits.significand, static_cast<const void*>(&value), 8);
    std::memcpy(&bits.sign_and_exponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return bits;
}

void integer_digits_case(std::uint64_t seed, Tally& tally) {
    Draw draw(seed);
    long double magnitude = rendered_magnitude(draw);
    if (draw.below(2) == 0) magnitude = -magnitude;
    const int decimals = draw.below(3) == 0 ? draw.below(16) : draw.between(2, 4);
    const Bits80 bits = bits_of(magnitude);
    const numbers::Extended value = extended_of(bits);
    numbers::NumberText shortcut;
    numbers::NumberText ladder;
    numbers::render_number(value, 2, decimals, shortcut, numbers::IntegerRoute::shortest);
    numbers::render_number(value, 2, decimals, ladder, numbers::IntegerRoute::ladder);
    ++tally.cases;
    const bool same = shortcut.length == ladder.length &&
                      std::memcmp(shortcut.characters, ladder.characters, static_cast<std::size_t>(ladder.length)) == 0;
    if (!same && tally.show_next()) {
        std::printf("difference: integer digits seed %" PRIu64 ": %04x:%016" PRIx64 " with %d decimals -> ladder %.*s, short %.*s\n",
                    seed, bits.sign_and_exponent, bits.significand, decimals, ladder.length, ladder.characters,
                    shortcut.length, shortcut.characters);
    }
}

// A token for the conversion: long mantissas with the point anywhere, runs
// of nines, halves, powers of ten, exponents from -5000 to 5000, signs,
// and now and then a byte that makes it no number.
struct Token {
    char bytes[96];
    int length = 0;

    void add(char byte) { bytes[length++] = byte; }
    void add(const char* text) {
        while (*text != 0) add(*text++);
    }
};

Token conversion_token(Draw& draw) {
    Token token;
    switch (draw.below(4)) {
        case 0: token.add('-'); break;
        case 1: token.add('+'); break;
        default: break;
    }
    const int length = draw.below(3) == 0 ? draw.between(20, 60) : draw.between(1, 25);
    const int kind = draw.below(5);
    const int point = draw.below(length + 2);
    for (int i = 0; i < length; ++i) {
        if (i == point) token.add('.');
        switch (kind) {
            case 0: token.add('9'); break;
            case 1: token.add(i == 0 ? '1' : '0'); break;
            case 2: token.add(i == length - 1 ? '5' : '4'); break;
            default: token.add(static_cast<char>('0' + draw.below(10))); break;
        }
    }
    if (point == length) token.add('.');
    if (draw.below(3) != 0) {
        token.add(draw.below(2) == 0 ? 'e' : 'E');
        const int exponent = draw.below(2) == 0 ? draw.between(-5000, 5000) : draw.between(-40, 40);
        if (exponent >= 0 && draw.below(2) == 0) token.add('+');
        char digits[16];
        std::snprintf(digits, sizeof digits, "%d", exponent);
        token.add(digits);
    }
    if (draw.below(50) == 0) token.add('x');
    return token;
}

// The conversion's steps one by one on the x87 unit, each rounded: the
// digits folded as M = M * 10 + d, the sign as a product by -1 or +1, the
// power of ten by successive products, the threshold step past 10^4930.
struct UnitConversion {
    long double value;
    bool accepted;
};

long double unit_power(std::int64_t power) {
    if (power <= numbers::largest_power_of_ten) return unit_powers[power];
    volatile long double largest = unit_powers[numbers::largest_power_of_ten];
    return largest * 10.0L;
}

UnitConversion unit_conversion(const Token& token) {
    const char* text = token.bytes;
    const int size = token.length;
    int i = 0;
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    volatile long double mantissa = 0;
    int fraction_digits = 0;
    bool any_digit = false;
    while (i < size && text[i] >= '0' && text[i] <= '9') {
        mantissa = mantissa * 10.0L + static_cast<long double>(text[i++] - '0');
        any_digit = true;
    }
    if (i < size && text[i] == '.') {
        ++i;
        while (i < size && text[i] >= '0' && text[i] <= '9') {
            mantissa = mantissa * 10.0L + static_cast<long double>(text[i++] - '0');
            ++fraction_digits;
            any_digit = true;
        }
    }
    if (!any_digit) return {0, false};
    std::int64_t exponent = 0;
    bool exponent_negative = false;
    if (i < size && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < size && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
        if (!(i < size && text[i] >= '0' && text[i] <= '9')) return {0, false};
        while (i < size && text[i] >= '0' && text[i] <= '9') exponent = exponent * 10 + (text[i++] - '0');
    }
    std::int64_t power = exponent_negative ? exponent + fraction_digits : exponent - fraction_digits;
    bool down = exponent_negative;
    if (power < 0) {
        power = -power;
        down = true;
    }
    mantissa = mantissa * (negative ? -1.0L : 1.0L);
    if (power > 4930) {
        mantissa = down ? mantissa / unit_powers[4930] : mantissa * unit_powers[4930];
        power -= 4930;
    }
    mantissa = down ? mantissa / unit_power(power) : mantissa * unit_power(power);
    if (i != size) return {0, false};
    return {mantissa, true};
}

void conversion_case(std::uint64_t seed, Tally& tally) {
    Draw draw(seed);
    const Token token = conversion_token(draw);

    std::feclearexcept(FE_ALL_EXCEPT);
    numbers::clear_noted_arithmetic_faults();
    const numbers::ConvertedNumber converted =
        numbers::text_to_number(reinterpret_cast<const unsigned char*>(token.bytes), token.length);
    const unsigned converted_faults = numbers::noted_arithmetic_faults() | hardware_faults();
    const Bits80 converted_bits = bits_of_extended(converted.value);

    std::feclearexcept(FE_ALL_EXCEPT);
    const UnitConversion unit = unit_conversion(token);
    const unsigned unit_faults = hardware_faults();
    const Bits80 unit_bits = bits_of(unit.value);

    ++tally.cases;
    const bool same = converted.accepted == unit.accepted && converted_faults == unit_faults &&
                      (!unit.accepted || converted_bits == unit_bits);
    if (!same && tally.show_next()) {
        std::printf("difference: conversion seed %" PRIu64 ": %.*s -> x87 %d %04x:%016" PRIx64
                    " faults %u, this build %d %04x:%016" PRIx64 " faults %u\n",
                    seed, token.length, token.bytes, unit.accepted, unit_bits.sign_and_exponent, unit_bits.significand,
                    unit_faults, converted.accepted, converted_bits.sign_and_exponent, converted_bits.significand,
                    converted_faults);
    }
}

void run(Tally& tally, void (*one_case)(std::uint64_t, Tally&), std::uint64_t cases, std::uint64_t first_seed) {
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t i = 0; i < cases; ++i) one_case(first_seed + i, tally);
    tally.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t cases = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000000;
    const std::uint64_t first_seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    form_unit_powers();

    Tally tallies[] = {{"normal rounding"}, {"times ten"}, {"tenth"}, {"integer digits"}, {"conversion"}};
    run(tallies[0], normal_rounding_case, cases, first_seed);
    run(tallies[1], times_ten_case, cases, first_seed);
    run(tallies[2], tenth_case, cases, first_seed);
    run(tallies[3], integer_digits_case, cases, first_seed);
    run(tallies[4], conversion_case, cases, first_seed);

    std::uint64_t all_differences = 0;
    for (const Tally& tally : tallies) {
        std::printf("%-16s %12" PRIu64 " cases in %6.1f s, %10.0f per second, %" PRIu64 " differences\n", tally.name,
                    tally.cases, tally.seconds, tally.seconds > 0 ? static_cast<double>(tally.cases) / tally.seconds : 0.0,
                    tally.differences);
        all_differences += tally.differences;
    }
    return all_differences == 0 ? 0 : 1;
}
