// Campaigns of the short ways of the extended arithmetic, each against the
// general algorithm it stands in for, case by case on inputs drawn from
// consecutive seeds and aimed at the edges: powers of ten and a few units
// around them, runs of nines, halves, long mantissas, exponents over the
// whole range and up to where the product overflows.
//
//   normal rounding    a result rounded on its two 64-bit halves, against
//                      the general rounding (software value)
//   sum                sums and differences, the smaller operand aligned
//                      without a trace up to 64 places, against the x87
//                      unit, faults included
//   times ten          the product by ten in 64-bit registers, against the
//                      general product and against the x87 unit, faults
//                      included
//   ten twice          two products by ten in one step, against two single
//                      products and two on the x87 unit
//   tens repeatedly    a run of products by ten in registers, against as
//                      many general products and as many on the x87 unit
//   tenth              the quotient by ten in 64-bit registers, the same way
//                      as the product
//   by reciprocal      quotients whose 128-by-64-bit step uses the divisor's
//                      reciprocal, by every tabled power with one and by any
//                      divisor, against the general quotient and the x87
//                      unit, faults included, with remainders aimed at
//                      zero, half and a whole divisor; and the step alone
//                      against the compiler's division
//   digits             renderings with their short ways (the integer digits
//                      by 64-bit integers, a pure fraction shown as zero by
//                      its exponent), against the same renderings made step
//                      by step (this build's extended value)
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

// A short way by ten beside the general operation it stands in for, the
// operator that chooses between them, and the x87 unit.
struct ByTen {
    const char* name;
    numbers::soft::Outcome (*general)(SoftExtended, SoftExtended);
    numbers::soft::Outcome (*chosen)(SoftExtended, SoftExtended);
    SoftExtended (*by_operator)(SoftExtended, SoftExtended);
    long double (*unit)(long double);
};

const ByTen times_ten{"times ten", numbers::soft::product_in_general, numbers::soft::product,
                      [](SoftExtended a, SoftExtended b) { return a * b; },
                      [](long double x) { return static_cast<long double>(x * 10.0L); }};
const ByTen tenth{"tenth", numbers::soft::quotient_in_general, numbers::soft::quotient,
                  [](SoftExtended a, SoftExtended b) { return a / b; },
                  [](long double x) { return static_cast<long double>(x / 10.0L); }};

void by_ten_case(const ByTen& way, std::uint64_t seed, Tally& tally) {
    Draw draw(seed);
    const SoftExtended x = times_ten_operand(draw);
    const SoftExtended ten = 10;
    const numbers::soft::Outcome general = way.general(x, ten);
    const numbers::soft::Outcome shortcut = way.chosen(x, ten);
    const SoftExtended by_operator = way.by_operator(x, ten);

    std::feclearexcept(FE_ALL_EXCEPT);
    const Bits80 unit = bits_of(way.unit(hardware_of(bits_of(x))));
    const unsigned unit_faults = hardware_faults();

    ++tally.cases;
    const bool same = bits_of(general.value) == bits_of(shortcut.value) && general.fault == shortcut.fault &&
                      bits_of(by_operator) == bits_of(shortcut.value) && unit == bits_of(shortcut.value) &&
                      unit_faults == static_cast<unsigned>(shortcut.fault);
    if (!same && tally.show_next()) {
        std::printf("difference: %s seed %" PRIu64 ": %04x:%016" PRIx64 " -> general %04x:%016" PRIx64
                    " fault %u, short %04x:%016" PRIx64 " fault %u, operator %04x:%016" PRIx64 ", x87 %04x:%016" PRIx64
                    " faults %u\n",
                    way.name, seed, x.sign_and_exponent, x.significand, general.value.sign_and_exponent,
                    general.value.significand, static_cast<unsigned>(general.fault), shortcut.value.sign_and_exponent,
                    shortcut.value.significand, static_cast<unsigned>(shortcut.fault), by_operator.sign_and_exponent,
                    by_operator.significand, unit.sign_and_exponent, unit.significand, unit_faults);
    }
}

void times_ten_case(std::uint64_t seed, Tally& tally) { by_ten_case(times_ten, seed, tally); }
void tenth_case(std::uint64_t seed, Tally& tally) { by_ten_case(tenth, seed, tally); }

// A run of products by ten as the software value makes it (in registers
// where the run allows, product by product otherwise) against as many
// products on the x87 unit, faults included: operands as for one product,
// runs of every length the conversion makes (a token has at most 255
// digits), a quarter of them starting around the highest exponent the run
// may start at in registers, up to 8 above it.
void tens_repeatedly_case(std::uint64_t seed, Tally& tally) {
    Draw draw(seed);
    SoftExtended x = times_ten_operand(draw);
    const int count = draw.between(1, draw.below(4) == 0 ? 255 : 45);
    if (draw.below(4) == 0) {
        const int highest_start = 0x7ffa - 4 * (count - 1);
        x = SoftExtended::from_bits(
            static_cast<std::uint16_t>((x.sign_and_exponent & 0x8000) | (highest_start + draw.between(-2, 8))),
            significand_of(draw));
    }

    const bool in_registers = numbers::soft::takes_times_ten_repeatedly_in_registers(x, count);
    SoftExtended soft = x;
    unsigned soft_faults = 0;
    if (in_registers) {
        soft = numbers::soft::times_ten_repeatedly_in_registers(x, count);
    } else {
        for (int step = 0; step < count; ++step) {
            const numbers::soft::Outcome product = numbers::soft::product_in_general(soft, SoftExtended(10));
            soft = product.value;
            soft_faults |= static_cast<unsigned>(product.fault);
        }
    }
    long double unit = hardware_of(bits_of(x));
    std::feclearexcept(FE_ALL_EXCEPT);
    for (int step = 0; step < count; ++step) unit = static_cast<long double>(unit * 10.0L);
    const unsigned unit_faults = hardware_faults();
    const Bits80 unit_bits = bits_of(unit);

    ++tally.cases;
    if ((unit_bits != bits_of(soft) || unit_faults != soft_faults) && tally.show_next()) {
        std::printf("difference: tens repeatedly seed %" PRIu64 ": %04x:%016" PRIx64 " %d times%s -> %04x:%016" PRIx64
                    " faults %u, x87 %04x:%016" PRIx64 " faults %u\n",
                    seed, x.sign_and_exponent, x.significand, count, in_registers ? " in registers" : "",
                    soft.sign_and_exponent, soft.significand, soft_faults, unit_bits.sign_and_exponent,
                    unit_bits.significand, unit_faults);
    }
}

// Two products by ten in one step against two single products in
// registers and two on the x87 unit: significands a few units around where
// the first or the second product rises by four places, at the ends of
// the binade, and with every pattern of the seven low bits the step's
// entries are chosen by.
void ten_twice_case(std::uint64_t seed, Tally& tally) {
    Draw draw(seed);
    constexpr std::uint64_t edges[] = {numbers::soft::tenfold_twice_rises_by_seven_from,
                                       numbers::soft::tenfold_rises_by_four_from, std::uint64_t{1} << 63, 0};
    std::uint64_t s = draw.below(2) == 0 ? edges[draw.below(4)] + static_cast<std::uint64_t>(draw.between(-130, 130))
                                         : significand_of(draw);
    s = (s & ~std::uint64_t{127}) | draw.below(128) | (std::uint64_t{1} << 63);
    const std::uint16_t field = static_cast<std::uint16_t>(draw.between(1, 0x7ffa - 4));
    const numbers::soft::Tenfold twice = numbers::soft::tenfold_twice_significand(s);
    const numbers::soft::Tenfold first = numbers::soft::tenfold_significand(s);
    const numbers::soft::Tenfold second = numbers::soft::tenfold_significand(first.significand);
    const long double unit = hardware_of({s, field}) * 10.0L * 10.0L;
    const Bits80 unit_bits = bits_of(unit);

    ++tally.cases;
    const bool same = twice.significand == second.significand && twice.rise == first.rise + second.rise &&
                      unit_bits.significand == twice.significand && unit_bits.sign_and_exponent == field + twice.rise;
    if (!same && tally.show_next()) {
        std::printf("difference: ten twice seed %" PRIu64 ": %016" PRIx64 " -> %016" PRIx64 " up %u, singly %016" PRIx64
                    " up %u, x87 %04x:%016" PRIx64 "\n",
                    seed, s, twice.significand, static_cast<unsigned>(twice.rise), second.significand,
                    static_cast<unsigned>(first.rise + second.rise), unit_bits.sign_and_exponent,
                    unit_bits.significand);
    }
}

// Sums and differences against the x87 unit, aimed at the alignment's
// edge: a second operand from 0 to 70 places below the first, half of
// them 62 to 68, so that it lands on either side of the 64 places that
// need no trace, with the significands rounding decides on; a quarter of
// the first operands are powers of two, below which a difference falls
// into the next lower binade and a trace can make a tie of it.
void sum_case(std::uint64_t seed, Tally& tally) {
    Draw draw(seed);
    const int field = draw.between(72, 0x7ffe);
    const std::uint64_t power_of_two = std::uint64_t{1} << 63;
    const SoftExtended a =
        SoftExtended::from_bits(static_cast<std::uint16_t>((draw.below(2) == 0 ? 0 : 0x8000) | field),
                                draw.below(4) == 0 ? power_of_two : significand_of(draw));
    const int distance = draw.below(2) == 0 ? draw.between(62, 68) : draw.between(0, 70);
    const SoftExtended b = SoftExtended::from_bits(
        static_cast<std::uint16_t>((draw.below(2) == 0 ? 0 : 0x8000) | (field - distance)), significand_of(draw));
    const bool subtract = draw.below(2) == 0;
    const numbers::soft::Outcome soft = subtract ? numbers::soft::difference(a, b) : numbers::soft::sum(a, b);

    std::feclearexcept(FE_ALL_EXCEPT);
    const long double x = hardware_of(bits_of(a));
    const long double y = hardware_of(bits_of(b));
    const Bits80 unit = bits_of(static_cast<long double>(subtract ? x - y : x + y));
    const unsigned unit_faults = hardware_faults();

    ++tally.cases;
    if ((unit != bits_of(soft.value) || unit_faults != static_cast<unsigned>(soft.fault)) && tally.show_next()) {
        std::printf("difference: sum seed %" PRIu64 ": %04x:%016" PRIx64 " %c %04x:%016" PRIx64 " -> %04x:%016" PRIx64
                    " fault %u, x87 %04x:%016" PRIx64 " faults %u\n",
                    seed, a.sign_and_exponent, a.significand, subtract ? '-' : '+', b.sign_and_exponent, b.significand,
                    soft.value.sign_and_exponent, soft.value.significand, static_cast<unsigned>(soft.fault),
                    unit.sign_and_exponent, unit.significand, unit_faults);
    }
}

// Magnitudes for the rendering, most in the integer digits' short range:
// powers of ten and a few units around them, runs of nines with and
// without a fraction, halves, whole 64-bit significands, some beyond, and
// pure fractions around where they show as zero.
long double rendered_magnitude(Draw& draw) {
    const long double power = unit_powers[draw.between(1, 16)];
    constexpr std::uint64_t top = std::uint64_t{1} << 63;
    switch (draw.below(8)) {
        case 7: {  // a pure fraction around where it shows as zero: 2^-k and 10^-k, a few units around them
            const int k = draw.between(1, 70);
            Bits80 bits = draw.below(2) == 0 ? Bits80{top, static_cast<std::uint16_t>(16383 - k)}
                                             : bits_of(1.0L / unit_powers[draw.between(1, 20)]);
            bits.significand += static_cast<std::uint64_t>(draw.between(-3, 3));
            if (bits.significand >> 63 == 0) bits.significand = draw.bits() | top;
            return hardware_of(bits);
        }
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
            return hardware_of({top | draw.bits(),
                                static_cast<std::uint16_t>(draw.below(2) == 0 ? 16383 + draw.between(53, 70) : 16382)});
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

void digits_case(std::uint64_t seed, Tally& tally) {
    Draw draw(seed);
    long double magnitude = rendered_magnitude(draw);
    if (draw.below(2) == 0) magnitude = -magnitude;
    const int decimals = draw.below(3) == 0 ? draw.below(16) : draw.between(2, 4);
    const Bits80 bits = bits_of(magnitude);
    const numbers::Extended value = extended_of(bits);
    numbers::NumberText shortcut;
    numbers::NumberText stepwise;
    numbers::render_number(value, 2, decimals, shortcut, numbers::DigitRoute::shortest);
    numbers::render_number(value, 2, decimals, stepwise, numbers::DigitRoute::stepwise);
    ++tally.cases;
    const bool same = shortcut.length == stepwise.length && std::memcmp(shortcut.characters, stepwise.characters,
                                                                        static_cast<std::size_t>(stepwise.length)) == 0;
    if (!same && tally.show_next()) {
        std::printf("difference: digits seed %" PRIu64 ": %04x:%016" PRIx64
                    " with %d decimals -> stepwise %.*s, short %.*s\n",
                    seed, bits.sign_and_exponent, bits.significand, decimals, stepwise.length, stepwise.characters,
                    shortcut.length, shortcut.characters);
    }
}

// Remainders that the corrections of the division by a reciprocal turn
// on: zero, half and a whole divisor, a step or two around each, or
// anywhere below d. A remainder of a significand moved up is a multiple of
// d's lowest set bit, which is then the step.
std::uint64_t aimed_remainder(Draw& draw, std::uint64_t d, std::uint64_t step) {
    const auto steps = static_cast<std::uint64_t>(draw.between(1, 2)) * step;
    switch (draw.below(8)) {
        case 0: return 0;
        case 1: return steps % d;
        case 2: return (d / 2 + steps) % d;
        case 3: return (d / 2 - steps) % d;
        case 4: return d / 2;
        case 5: return (d - steps) % d;
        default: return draw.bits() % d;
    }
}

// A dividend significand n, at or above d or below it as asked, for which
// the quotient's step leaves remainder r: n 2^e mod d = r, with e = 63 when
// n >= d and 64 below. With d = 2^t m, m odd, that is n 2^(e - t) = r / 2^t
// modulo m; the inverse of 2^j modulo m is (1 + b m) / 2^j for b the
// negated inverse of m modulo 2^j. Any n of that class in the range will
// do; none there leaves the draw's own.
std::uint64_t dividend_leaving(Draw& draw, std::uint64_t d, std::uint64_t r, bool at_least_one) {
    const int t = __builtin_ctzll(d);
    const std::uint64_t m = d >> t;
    const int j = (at_least_one ? 63 : 64) - t;
    std::uint64_t inverse = m;  // m m = 1 modulo 8, then each step doubles the good bits
    for (int step = 0; step < 5; ++step) inverse *= 2 - m * inverse;
    const std::uint64_t mask = j >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << j) - 1;
    const std::uint64_t b = (0 - inverse) & mask;
    const auto power_inverse = static_cast<std::uint64_t>(((Wide{b} * m + 1) >> j) % m);
    const auto n0 = static_cast<std::uint64_t>((Wide{r >> t} * power_inverse) % m);
    const std::uint64_t lowest = at_least_one ? d : std::uint64_t{1} << 63;
    const std::uint64_t highest = at_least_one ? ~std::uint64_t{0} : d - 1;
    if (lowest > highest) return draw.bits();
    const Wide first = n0 >= lowest ? 0 : (Wide{lowest - n0} + m - 1) / m;
    const Wide first_n = Wide{n0} + first * m;
    if (first_n > highest) return lowest + draw.bits() % (highest - lowest + 1);
    const auto choices = static_cast<std::uint64_t>((highest - first_n) / m) + 1;
    return static_cast<std::uint64_t>(first_n) + m * (draw.bits() % choices);
}

// A divisor's significand at the ends of the binade, one of the tabled
// powers', or anywhere.
std::uint64_t divisor_significand(Draw& draw) {
    constexpr std::uint64_t top = std::uint64_t{1} << 63;
    switch (draw.below(6)) {
        case 0: return top + static_cast<std::uint64_t>(draw.below(3));
        case 1: return ~std::uint64_t{0} - static_cast<std::uint64_t>(draw.below(3));
        case 2: return bits_of(unit_powers[draw.below(numbers::largest_power_of_ten + 1)]).significand;
        default: return significand_of(draw);
    }
}

// The step alone, for any dividend below d 2^64: a quotient and a
// remainder drawn, the dividend made of them.
void word_division_case(Draw& draw, std::uint64_t seed, Tally& tally) {
    const std::uint64_t d = divisor_significand(draw);
    const std::uint64_t q = draw.below(4) == 0 ? (draw.below(2) == 0 ? 0 : ~std::uint64_t{0}) : draw.bits();
    const std::uint64_t r = aimed_remainder(draw, d, 1);
    const Wide u = Wide{q} * d + r;
    const auto high = static_cast<std::uint64_t>(u >> 64);
    const auto low = static_cast<std::uint64_t>(u);
    const numbers::soft::WordQuotient made =
        numbers::soft::divided_by_reciprocal(high, low, d, numbers::soft::reciprocal_of(d));
    const numbers::soft::WordQuotient routine = numbers::soft::divided_by_routine(high, low, d);
    const bool right = made.whole == q && made.remainder == r && routine.whole == q && routine.remainder == r;
    if (!right && tally.show_next()) {
        std::printf("difference: by reciprocal seed %" PRIu64 ": %016" PRIx64 "%016" PRIx64 " / %016" PRIx64
                    " -> %016" PRIx64 " rest %016" PRIx64 ", expected %016" PRIx64 " rest %016" PRIx64 "\n",
                    seed, high, low, d, made.whole, made.remainder, q, r);
    }
}

// The conversion's own quotient by a tabled power, by whichever path this
// build takes. Out of line, so that the unit's division cannot be moved
// past the reading of its flags.
[[gnu::noinline]] numbers::Extended converted_quotient(Bits80 a, int power) {
    return numbers::quotient_by_power_of_ten(extended_of(a), numbers::power_of_ten(power), power);
}

// Quotients of the extended value: a tabled power with its reciprocal (as
// the conversion divides), or any normal divisor with the reciprocal
// formed here; dividends aimed at a remainder, or at the ends of the
// significands, denormal, zero, infinite, not a number.
void by_reciprocal_case(std::uint64_t seed, Tally& tally) {
    Draw draw(seed);
    ++tally.cases;
    if (draw.below(4) == 0) {
        word_division_case(draw, seed, tally);
        return;
    }
    const bool tabled = draw.below(2) == 0;
    const int power = draw.below(numbers::soft::powers_of_ten_with_reciprocals);
    const std::uint16_t divisor_sign = draw.below(2) == 0 ? 0 : 0x8000;
    SoftExtended b;
    std::uint64_t reciprocal;
    if (tabled) {
        const Bits80 bits = bits_of(unit_powers[power]);
        b = SoftExtended::from_bits(static_cast<std::uint16_t>(bits.sign_and_exponent | divisor_sign),
                                    bits.significand);
        reciprocal = numbers::soft::power_of_ten_reciprocals[static_cast<std::size_t>(power)];
    } else {
        b = SoftExtended::from_bits(static_cast<std::uint16_t>(exponent_field_of(draw) | divisor_sign),
                                    divisor_significand(draw));
        reciprocal = numbers::soft::reciprocal_of(b.significand);
    }
    const std::uint16_t sign = draw.below(2) == 0 ? 0 : 0x8000;
    const int field = exponent_field_of(draw);
    std::uint64_t n;
    switch (draw.below(8)) {
        case 0: n = significand_of(draw); break;
        case 1: n = b.significand + static_cast<std::uint64_t>(draw.between(-2, 2)); break;
        default: {
            const bool at_least_one = draw.below(2) == 0;
            const std::uint64_t d = b.significand;
            n = dividend_leaving(draw, d, aimed_remainder(draw, d, d & (0 - d)), at_least_one);
            break;
        }
    }
    SoftExtended a = SoftExtended::from_bits(static_cast<std::uint16_t>(sign | field), n | (std::uint64_t{1} << 63));
    switch (draw.below(32)) {
        case 0: a = SoftExtended::from_bits(sign, draw.bits() >> draw.below(64)); break;  // denormal or zero
        case 1:  // infinity or not a number, quiet or signaling
            a = SoftExtended::from_bits(static_cast<std::uint16_t>(sign | 0x7fff),
                                        draw.bits() | (std::uint64_t{1} << 63));
            break;
        default: break;
    }

    const numbers::soft::Outcome general = numbers::soft::quotient_in_general(a, b);
    const numbers::soft::Outcome made = numbers::soft::quotient_by_reciprocal(a, b, reciprocal);
    std::feclearexcept(FE_ALL_EXCEPT);
    const Bits80 unit = bits_of(static_cast<long double>(hardware_of(bits_of(a)) / hardware_of(bits_of(b))));
    const unsigned unit_faults = hardware_faults();
    bool same = bits_of(general.value) == bits_of(made.value) && general.fault == made.fault &&
                unit == bits_of(made.value) && unit_faults == static_cast<unsigned>(made.fault);
    if (tabled && divisor_sign == 0) {
        std::feclearexcept(FE_ALL_EXCEPT);
        numbers::clear_noted_arithmetic_faults();
        const numbers::Extended converted = converted_quotient(bits_of(a), power);
        const unsigned converted_faults = numbers::noted_arithmetic_faults() | hardware_faults();
        same = same && bits_of_extended(converted) == unit && converted_faults == unit_faults;
    }
    if (!same && tally.show_next()) {
        std::printf("difference: by reciprocal seed %" PRIu64 ": %04x:%016" PRIx64 " / %04x:%016" PRIx64
                    " -> general %04x:%016" PRIx64 " fault %u, by reciprocal %04x:%016" PRIx64
                    " fault %u, x87 %04x:%016" PRIx64 " faults %u\n",
                    seed, a.sign_and_exponent, a.significand, b.sign_and_exponent, b.significand,
                    general.value.sign_and_exponent, general.value.significand, static_cast<unsigned>(general.fault),
                    made.value.sign_and_exponent, made.value.significand, static_cast<unsigned>(made.fault),
                    unit.sign_and_exponent, unit.significand, unit_faults);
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

    struct Campaign {
        Tally tally;
        void (*one_case)(std::uint64_t, Tally&);
    };
    Campaign campaigns[] = {{{"normal rounding"}, normal_rounding_case},
                            {{"sum"}, sum_case},
                            {{"times ten"}, times_ten_case},
                            {{"ten twice"}, ten_twice_case},
                            {{"tens repeatedly"}, tens_repeatedly_case},
                            {{"tenth"}, tenth_case},
                            {{"by reciprocal"}, by_reciprocal_case},
                            {{"digits"}, digits_case},
                            {{"conversion"}, conversion_case}};
    for (Campaign& campaign : campaigns) run(campaign.tally, campaign.one_case, cases, first_seed);

    std::uint64_t all_differences = 0;
    for (const Campaign& campaign : campaigns) {
        const Tally& tally = campaign.tally;
        std::printf("%-16s %12" PRIu64 " cases in %6.1f s, %10.0f per second, %" PRIu64 " differences\n", tally.name,
                    tally.cases, tally.seconds,
                    tally.seconds > 0 ? static_cast<double>(tally.cases) / tally.seconds : 0.0, tally.differences);
        all_differences += tally.differences;
    }
    return all_differences == 0 ? 0 : 1;
}
