#include "numbers/number_rendering.hpp"

#include <array>
#include <cstdint>
#include <cstring>

#include "numbers/double_rendering_constants.hpp"
#include "numbers/extended.hpp"
#include "numbers/number_working_text.hpp"

// How a value becomes its text, step by step, and where each step is done:
//   Nan, +Inf, -Inf      read from the bit pattern, no arithmetic     non_finite_text
//   sign                 the sign bit, so a negative zero shows "-"   render_number
//   decimals             0 to 15; more are served with 15            render_finite
//   integer digits       divide by ten down to below one (the
//                        ladder), then one digit per entry           append_integer_digits
//                        (below 2^53 the same digits by 64-bit
//                        integers when a check proves them)          append_integer_digits_by_integers
//   integer rounding     past 15 positions, by the next digit        append_integer_digits
//   fraction digits      scale a pure fraction to its first digit,
//                        nudge, add the half-unit, carry, digits     append_fraction_digits
//                        (one too small to reach the last decimal
//                        shows as zero unscaled, by its exponent)    shows_as_zero_fraction
//   carry digit          dropped unless a carry reached it           render_finite
//   notation             fixed point, exponent form from 10^36       assemble_fixed_point,
//                                                                    assemble_exponent_form
//   field width          blanks in front, up to 255 characters       render_number

namespace quorvane::numbers {

namespace {

using namespace double_kind;

// Formed once at compile time, and rounded to the 80-bit grid exactly as the
// subtraction would be at run time; every comparison sees that rounded value.
constexpr Extended just_below_one = Extended(1) - nudge;
constexpr Extended just_below_tenth = tenth - nudge;

// Successive tenths of the magnitude. Only the 16 most significant entries
// are ever read (15 digits and one rounding digit), so a ring of 18 keeps the
// memory fixed however many integer digits an 80-bit value has.
constexpr int ladder_size = 18;

// Longest assembled text: a sign, 36 integer digits, the point and 15
// decimals in fixed point; exponent notation is shorter.
constexpr int assembled_capacity = 1 + (exponent_limit + 1) + 1 + largest_decimals;

// The 80-bit layout: 64-bit significand with an explicit integer bit, then
// 15 bits of biased exponent and the sign bit.
struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t sign_and_exponent;
};

ExtendedBits bits_of(Extended value) {
    ExtendedBits bits;
    std::memcpy(&bits.significand, &value, sizeof bits.significand);
    std::memcpy(&bits.sign_and_exponent, reinterpret_cast<const unsigned char*>(&value) + 8,
                sizeof bits.sign_and_exponent);
    return bits;
}

constexpr std::uint16_t exponent_field = 0x7fff;
constexpr std::uint16_t sign_bit = 0x8000;
constexpr std::uint64_t fraction_bits = 0x7fffffffffffffffULL;

// Not-a-number and the infinities have fixed texts; any other value gives null.
const char* non_finite_text(ExtendedBits bits) {
    if ((bits.sign_and_exponent & exponent_field) != exponent_field) return nullptr;
    if ((bits.significand & fraction_bits) != 0) return "Nan";
    return (bits.sign_and_exponent & sign_bit) != 0 ? "-Inf" : "+Inf";
}

struct RenderedDigits {
    NumberWorkingText text;
    // Power of ten of the first computed digit.
    int exponent = 0;
};

// What the integer digits leave for the fraction.
struct IntegerDigits {
    int ladder_entries = 0;
    // Digit positions still to be computed.
    int precision_left = significant_digits;
    // The integer part had more positions than the kind computes and was
    // rounded; no position is left at all.
    bool rounded = false;
};

// The integer digits, most significant first, from the ladder of tenths.
IntegerDigits append_integer_digits_by_ladder(Extended magnitude, RenderedDigits& digits) {
    IntegerDigits result;

    // A magnitude of at most 1 - nudge has no integer digit. Asked before
    // the ladder is made: the software value's entries are zeroed as they
    // are made, which would cost every fraction more than its digits do.
    // The loop asks again, which keeps its code as tight as it was.
    if (!(magnitude > just_below_one)) return result;

    // Divide by ten until the value drops to 1 - nudge or below. Each
    // quotient is rounded before the next division, so the entries are
    // exactly the successive rounded tenths; the newest is the smallest.
    Extended ladder[ladder_size];
    int newest = ladder_size - 1;
    int count = 0;
    for (Extended q = magnitude; q > just_below_one; q = q / ten) {
        newest = newest + 1 == ladder_size ? 0 : newest + 1;
        ladder[newest] = q;
        ++count;
    }
    result.ladder_entries = count;

    // The first digit stands at the power of ten of the largest entry.
    digits.exponent = count - 1;
    Extended subtrahend = 0;

    // Each entry holds the digits so far followed by a fraction; the
    // subtrahend removes the digits so far, leaving the next digit as
    // the integer part.
    int entry = newest;
    int used = 0;
    while (result.precision_left > 0 && used < count) {
        const Extended q = ladder[entry];
        digits.text.append_digit(digit_of(q - subtrahend));
        --result.precision_left;
        subtrahend = integer_part(q) * ten;
        entry = entry == 0 ? ladder_size - 1 : entry - 1;
        ++used;
    }

    // Past the last computed position, the next entry's digit rounds the
    // integer part; no fraction digit follows and no half-unit is added.
    if (used < count) {
        if (integer_part(ladder[entry] - subtrahend) >= five) digits.text.add_one_at_last();
        result.rounded = true;
    }
    return result;
}

// Below this magnitude the integer digits have their short way.
constexpr int largest_short_integer_bits = 53;
constexpr int most_short_integer_digits = 16;  // 2^53 < 10^16

// 10^j for every j up to the most digits of the short way.
constexpr auto powers_of_ten_64 = [] {
    std::array<std::uint64_t, most_short_integer_digits + 1> powers{};
    powers[0] = 1;
    for (std::size_t j = 1; j < powers.size(); ++j) powers[j] = powers[j - 1] * 10;
    return powers;
}();

// Whether the fraction of x / 10^j is 1 - 2^-10 or more, from N mod 10^j
// and the 64-bit fraction F of x: whether (N mod 10^j) * 2^64 + F reaches
// 10^j * (2^64 - 2^54), all below 2^118. Both sides are compared as two
// 64-bit words, high first, so every processor needs no wider integer:
// the bound's low word is -(10^j * 2^54) mod 2^64, and its high word
// 10^j - floor(10^j / 2^10) less the borrow of that low word.
bool near_next_integer(std::uint64_t remainder, std::uint64_t fraction, std::uint64_t power) {
    const std::uint64_t shifted_low = power << 54;
    const std::uint64_t bound_low = 0 - shifted_low;
    const std::uint64_t bound_high = power - (power >> 10) - (shifted_low != 0 ? 1 : 0);
    return remainder > bound_high || (remainder == bound_high && fraction >= bound_low);
}

// The ladder's integer digits by 64-bit integers, for 1 <= x < 2^53, where
// x = N + F / 2^64 with N its integer part and F its fraction bits.
//
// Entry j of the ladder is the rounded tenth of entry j - 1, and entry 0 is
// x. Rounding to nearest is monotone and leaves an integer below 2^64 as it
// is, so by induction an entry never falls below floor(x / 10^j): its
// integer part is that, unless a rounded tenth lands on the next integer
// from below. Each rounding errs by at most 2^-64 of the entry, and the
// tenths shrink the errors made before, so entry j lies within
// j * 2^-64 * x / 10^j < 2^-14 of x / 10^j: a landing needs the exact
// fraction of x / 10^j above 1 - 2^-14. This way is exact when that
// fraction is below 1 - 2^-10 for every j from 1 to the number of digits
// of N, checked exactly in 128 bits; then:
// - the ladder holds one entry per digit of N (the entry past them lies
//   below 1 - 2^-10 + 2^-14 < 1 - nudge, so it is not recorded);
// - each entry less ten times the integer part of the next is the decimal
//   digit of N at place j plus a fraction below 1 - 2^-11, so its integer
//   part is that digit;
// - with 16 digits the 16th, the units digit, is the rounding digit.
// Otherwise it gives false and the ladder makes the digits.
bool append_integer_digits_by_integers(ExtendedBits bits, RenderedDigits& digits, IntegerDigits& result) {
    const int power_of_two = (bits.sign_and_exponent & exponent_field) - 16383;
    if (power_of_two < 0 || power_of_two >= largest_short_integer_bits) return false;
    std::uint64_t whole = bits.significand >> (63 - power_of_two);
    const std::uint64_t fraction = bits.significand << (power_of_two + 1);

    // Digits from the units up; remainder is N mod 10^j.
    int places[most_short_integer_digits];
    int count = 0;
    std::uint64_t remainder = 0;
    while (whole != 0) {
        const auto place = static_cast<int>(whole % 10);
        whole /= 10;
        remainder += static_cast<std::uint64_t>(place) * powers_of_ten_64[static_cast<std::size_t>(count)];
        places[count++] = place;
        if (near_next_integer(remainder, fraction, powers_of_ten_64[static_cast<std::size_t>(count)])) return false;
    }

    result.ladder_entries = count;
    digits.exponent = count - 1;
    int place = count - 1;
    for (; place >= 0 && result.precision_left > 0; --place) {
        digits.text.append_digit(places[place]);
        --result.precision_left;
    }
    if (place >= 0) {
        if (places[place] >= 5) digits.text.add_one_at_last();
        result.rounded = true;
    }
    return true;
}

IntegerDigits append_integer_digits(Extended magnitude, ExtendedBits bits, RenderedDigits& digits, DigitRoute route) {
    if (route == DigitRoute::shortest) {
        IntegerDigits result;
        if (append_integer_digits_by_integers(bits, digits, result)) return result;
    }
    return append_integer_digits_by_ladder(magnitude, digits);
}

// Half a unit of the last decimal for each count of fraction digits, 0.5
// over 10^p formed by p successive multiplications of 1 by ten: the
// compiler rounds each step to the extended format as the run would, so
// the table holds the run's bits (every power up to 10^15 is exact).
constexpr auto half_units = [] {
    std::array<Extended, largest_decimals + 1> halves{};
    Extended scale = 1;
    for (std::size_t p = 0; p < halves.size(); ++p) {
        halves[p] = half / scale;
        scale = scale * ten;
    }
    return halves;
}();

// A pure fraction shows as zero when the scaling to its first digit runs
// out of positions: the loop below multiplies by ten and gives up a
// position while the value lies below 0.1 - nudge, and with p positions
// it stops at the (p + 1)th product. The products grow, so that happens
// exactly when the p-th product still lies below 0.1 - nudge; and as each
// rounded product is monotone in its operand, for every r below 2^-k if it
// does for 2^-k. Each rounding errs by at most 2^-64 of a normal product,
// so the p-th product of 2^-k is at most 2^-k * 10^p * (1 + 2^-60), which
// lies below 0.05 * (1 + 2^-60), far below 0.1 - nudge, once
// 2^k >= 2 * 10^(p + 1). An exponent field (that of a denormal is 0) at
// most 16382 - k puts r below 2^-k. Other fractions take the loop.
constexpr auto largest_zero_fraction_fields = [] {
    std::array<int, largest_decimals + 1> fields{};
    std::uint64_t bound = 20;  // 2 * 10^(p + 1)
    for (std::size_t p = 0; p < fields.size(); ++p) {
        int k = 0;
        while ((std::uint64_t{1} << k) < bound) ++k;
        fields[p] = 16382 - k;
        bound *= 10;
    }
    return fields;
}();

bool shows_as_zero_fraction(ExtendedBits bits, int precision) {
    return (bits.sign_and_exponent & exponent_field) <=
           largest_zero_fraction_fields[static_cast<std::size_t>(precision)];
}

// The fraction digits, rounded at the last decimal.
void append_fraction_digits(Extended magnitude, ExtendedBits bits, int decimals, IntegerDigits integer,
                            RenderedDigits& digits, DigitRoute route) {
    // With the integer part rounded, no digit position is left for a fraction.
    if (integer.rounded) return;

    // The fraction that is left beside the integer digits. A magnitude
    // just below one keeps its own value: its integer digit is 0.
    Extended r = magnitude;
    if (r > just_below_one) r = fractional_part(r);

    // No more digit positions than decimals.
    int precision = integer.precision_left > decimals ? decimals : integer.precision_left;

    // A pure fraction is brought up to its first significant digit, so
    // that all the positions computed are significant ones. Each lost
    // position is a leading zero that the assembly puts back.
    if (integer.ladder_entries == 0 && r != 0) {
        // r is the magnitude itself here, so its bits are the value's.
        if (route == DigitRoute::shortest && shows_as_zero_fraction(bits, precision)) {
            digits.exponent -= precision + 1;
            return;
        }
        while (r < just_below_tenth) {
            r = r * ten;
            --digits.exponent;
            --precision;
            // Once no digit position is left, the value shows as zero with
            // its decimals whatever the exponent, so the scaling can stop:
            // a subnormal would take over 300 more steps to the same text.
            if (precision < 0) return;
        }
        --digits.exponent;
    }

    // With no position left the value shows as zero.
    if (precision < 0) return;

    // Half a unit of the last decimal.
    const Extended half_unit = half_units[static_cast<std::size_t>(precision)];

    // The nudge lifts a value stored a hair below a decimal half; the
    // product is rounded before the sum.
    r = r + r * nudge;

    // Round half up by adding the half-unit, but only to a fraction that
    // reaches it: below it the digits are to be cut, and the rounded sum of
    // a fraction just under the half-unit could land on a whole unit and
    // round the last digit up.
    if (r >= half_unit) r = r + half_unit;

    // A sum that reached one carries into the digits before the fraction
    // (or the carry digit itself when there are none).
    if (integer_part(r) == 1) {
        digits.text.add_one_at_last();
        r = fractional_part(r);
    }

    // Each digit is the integer part of ten times the fraction left.
    for (int i = 0; i < precision; ++i) {
        r = fractional_part(r) * ten;
        digits.text.append_digit(digit_of(r));
    }
}

// Fixed point. Positions past the computed digits show as 0.
int assemble_fixed_point(const char* d, int digit_count, int exponent, int decimals, bool negative, char* out) {
    int length = 0;
    if (negative) out[length++] = '-';
    const auto digit_at = [&](int i) { return i >= 0 && i < digit_count ? d[i] : '0'; };
    if (exponent >= 0) {
        const int integer_count = exponent + 1;
        for (int i = 0; i < integer_count; ++i) out[length++] = digit_at(i);
        if (decimals > 0) out[length++] = '.';
        for (int i = 0; i < decimals; ++i) out[length++] = digit_at(integer_count + i);
    } else {
        // A run of -e - 1 zeros stands between the point and the digits.
        const int leading_zeros = -exponent - 1;
        out[length++] = '0';
        if (decimals > 0) out[length++] = '.';
        for (int i = 0; i < decimals; ++i) out[length++] = digit_at(i - leading_zeros);
    }
    return length;
}

// Exponent notation, d.ddddE+eee with the sign position in front.
int assemble_exponent_form(const char* d, int digit_count, int exponent, bool negative, char* out) {
    int length = 0;
    out[length++] = negative ? '-' : ' ';
    out[length++] = d[0];
    out[length++] = '.';
    for (int i = 1; i < digit_count; ++i) out[length++] = d[i];
    out[length++] = 'E';
    out[length++] = exponent < 0 ? '-' : '+';
    int magnitude = exponent < 0 ? -exponent : exponent;
    char reversed[8];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count < exponent_digits) reversed[count++] = '0';
    while (count > 0) out[length++] = reversed[--count];
    return length;
}

// The text of a finite value; gives its length in out.
int render_finite(Extended value, ExtendedBits bits, int decimals, DigitRoute route, char* out) {
    const bool negative = (bits.sign_and_exponent & sign_bit) != 0;
    // The sign bit was read already; negative zero counts as negative.
    const Extended magnitude = magnitude_of(value);

    // Decimals beyond what the kind computes are served with its most.
    // A negative count is served as none.
    const int f = decimals > largest_decimals ? largest_decimals : decimals < 0 ? 0 : decimals;

    // Digits, with the carry rule applied as each one goes in.
    RenderedDigits digits;
    const IntegerDigits integer = append_integer_digits(magnitude, bits, digits, route);
    append_fraction_digits(magnitude, bits, f, integer, digits, route);

    // An unused carry digit goes; a used one is a leading digit more.
    const NumberWorkingText& text = digits.text;
    int first = NumberWorkingText::first_digit_position;
    int exponent = digits.exponent;
    if (text.carry_reached()) {
        first = NumberWorkingText::carry_position;
        ++exponent;
    }
    const char* d = text.characters + first;
    const int digit_count = text.length - first;

    // From 10^36 on, fixed point would run past the digits the kind
    // can show: exponent notation takes over.
    if (exponent > exponent_limit) return assemble_exponent_form(d, digit_count, exponent, negative, out);
    return assemble_fixed_point(d, digit_count, exponent, f, negative, out);
}

}  // namespace

void render_number(Extended value, int field_width, int decimals, NumberText& text, DigitRoute route) {
    // Not-a-number and the infinities, read from the bit pattern so that no
    // arithmetic touches them.
    const ExtendedBits bits = bits_of(value);
    char assembled[assembled_capacity];
    int length;
    if (const char* fixed = non_finite_text(bits)) {
        length = static_cast<int>(std::strlen(fixed));
        std::memcpy(assembled, fixed, static_cast<std::size_t>(length));
    } else {
        length = render_finite(value, bits, decimals, route, assembled);
    }

    // Blanks in front up to the field width; a longer text stays whole.
    // The field can be no wider than the text's capacity.
    const int width = field_width > number_text_capacity ? number_text_capacity : field_width;
    const int blanks = width > length ? width - length : 0;
    std::memset(text.characters, ' ', static_cast<std::size_t>(blanks));
    std::memcpy(text.characters + blanks, assembled, static_cast<std::size_t>(length));
    text.length = blanks + length;
}

}  // namespace quorvane::numbers
