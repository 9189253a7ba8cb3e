#include "numbers/text_to_number.hpp"

#include <array>
#include <bit>
#include <cstring>
#include <limits>

// How a number token becomes its value, step by step:
//   blanks, sign          a leading - makes the value negative
//   digits                folded into the mantissa M = M * 10 + d, one
//                         rounded step each (Mantissa, fold_digit_run),
//                         fraction digits counted
//   exponent              E or e, a sign, at least one digit (saturating)
//   net power             exponent less the fraction digits (net_power)
//   sign                  applied before scaling, so -0 stays negative
//                         (turned, as the product by -1 turns it)
//   scaling               by 10^4930 first beyond it, then by 10^P (scale)
//   rest of the token     refused only after the scaling, so an overflow
//                         happens even for a text that is then refused

namespace quorvane::numbers {

namespace {

constexpr Extended ten = 10;
// Scaling past this power is done in two steps, so that every power used is
// one the extended format can hold.
constexpr int power_threshold = 4930;

// A power of ten to scale by, and whether to divide by it.
struct ScaledPower {
    std::int64_t power;
    bool down;
};

// The successive products 1, 10, 100, ... are a fixed sequence of rounded
// values; the compiler rounds each product to the extended format exactly as
// the run does, so the table holds the same bits as the loop would.
constexpr auto successive_powers = [] {
    std::array<Extended, largest_power_of_ten + 1> powers{};
    powers[0] = 1;
    for (std::size_t exponent = 1; exponent < powers.size(); ++exponent) {
        powers[exponent] = powers[exponent - 1] * ten;
    }
    return powers;
}();

// Read at run time, so that the multiplication past the largest power
// happens then and raises its overflow there.
ExtendedReadAtRunTime largest_power = successive_powers[largest_power_of_ten];

// 10^exponent for any exponent >= 0: past the largest power the product of
// the next multiplication by ten overflows, as forming it step by step would.
Extended formed_power(std::int64_t exponent) {
    if (exponent <= largest_power_of_ten) return successive_powers[static_cast<std::size_t>(exponent)];
    return largest_power * ten;
}

bool is_digit(unsigned char byte) { return byte >= '0' && byte <= '9'; }
int digit_value(unsigned char byte) { return byte - '0'; }

// Keeps the exponent value from wrapping: past the 32-bit range more digits
// change nothing.
std::int64_t accumulate_exponent(std::int64_t value, int digit) {
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    const std::int64_t next = value * 10 + digit;
    return next > limit ? limit : next;
}

// The mantissa, folded in digit by digit with M = M * 10 + d, each step
// rounded. Two facts give the same bits at a fraction of the cost:
// - while M stays below 2^64 every step is exact in the 64-bit significand,
//   so an integer does them;
// - from 2^65 on, the product lies above 2^68, where the unit in the last
//   place is at least 32, so adding a digit below 10 rounds back to the
//   product itself: what is left is one rounded multiplication by ten per
//   digit, whatever the digit, and those are made in one tight run when the
//   value is asked for.
class Mantissa {
public:
    void fold(int digit) {
        if (tens_to_come_ > 0) {
            ++tens_to_come_;
            return;
        }
        if (exact_) {
            if (integer_ <= largest_exact_before_fold) {
                integer_ = integer_ * 10 + static_cast<std::uint64_t>(digit);
                return;
            }
            extended_ = Extended(integer_);
            exact_ = false;
        }
        if (extended_ >= digits_round_away) {
            tens_to_come_ = 1;
            return;
        }
        extended_ = extended_ * ten + digit;
    }

    // Eight digits folded at once are the eight folds' integer, while the
    // mantissa holds at most ten digits: every step then stays below 10^18,
    // inside the exact integer range.
    bool takes_eight_digits() const { return exact_ && integer_ < largest_before_eight_digits; }
    void fold_eight(std::uint64_t eight_digits) { integer_ = integer_ * 100000000 + eight_digits; }

    // From here on every digit is one more product by ten, whatever it is.
    bool rounds_digits_away() const { return tens_to_come_ > 0; }
    void fold_rounded_away(int count) { tens_to_come_ += count; }

    Extended value() const {
        const Extended folded = exact_ ? Extended(integer_) : extended_;
        return times_ten_repeatedly(folded, tens_to_come_);
    }

private:
    static constexpr std::uint64_t largest_exact_before_fold = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;
    static constexpr std::uint64_t largest_before_eight_digits = 10000000000;  // 10^10
    static constexpr Extended digits_round_away = 36893488147419103232.0;      // 2^65

    bool exact_ = true;
    std::uint64_t integer_ = 0;
    Extended extended_ = 0;
    int tens_to_come_ = 0;
};

struct Scanner {
    const unsigned char* text;
    int length;
    int index = 0;

    bool at(unsigned char byte) const { return index < length && text[index] == byte; }
    bool at_digit() const { return index < length && is_digit(text[index]); }
    bool take(unsigned char byte) {
        if (!at(byte)) return false;
        ++index;
        return true;
    }
    int take_digit() { return digit_value(text[index++]); }

    // The next eight bytes in one load, the first in the lowest place:
    // every processor the program is built for stores the lowest place first.
    bool eight_bytes_left() const { return length - index >= 8; }
    std::uint64_t next_eight_bytes() const {
        static_assert(std::endian::native == std::endian::little);
        std::uint64_t bytes;
        std::memcpy(&bytes, text + index, sizeof bytes);
        return bytes;
    }
    bool at_eight_digits() const { return eight_bytes_left() && are_eight_digits(next_eight_bytes()); }
    std::uint64_t take_eight_digits() {
        const std::uint64_t value = value_of_eight_digits(next_eight_bytes());
        index += 8;
        return value;
    }

    int skip_digits() {
        const int first = index;
        while (at_eight_digits()) index += 8;
        while (at_digit()) ++index;
        return index - first;
    }

private:
    // Each byte is a digit when its high half is 3 and adding 6 to it does
    // not carry out of its low half (the low half is at most 9). Sums stay
    // below 0x46 in every byte once the high halves are 3, so no byte
    // carries into the next, and a byte whose high half is not 3 fails the
    // first half of the test whatever a carry did to the others.
    static bool are_eight_digits(std::uint64_t bytes) {
        constexpr std::uint64_t high_halves = 0xf0f0f0f0f0f0f0f0ULL;
        const std::uint64_t high = bytes & high_halves;
        const std::uint64_t low_past_nine = ((bytes + 0x0606060606060606ULL) & high_halves) >> 4;
        return (high | low_past_nine) == 0x3333333333333333ULL;
    }

    // Eight digits, the first the most significant: pairs, then fours, then
    // the whole, each step in lanes wide enough that no lane carries into the
    // next (10 * 9 < 2^8, 100 * 99 < 2^16, 10^4 * 9999 < 2^64).
    static std::uint64_t value_of_eight_digits(std::uint64_t bytes) {
        const std::uint64_t digits = bytes - 0x3030303030303030ULL;
        const std::uint64_t pairs = (digits * 10 + (digits >> 8)) & 0x00ff00ff00ff00ffULL;
        const std::uint64_t fours = (pairs * 100 + (pairs >> 16)) & 0x0000ffff0000ffffULL;
        return (fours & 0xffffffffULL) * 10000 + (fours >> 32);
    }
};

// One run of digits, folded in; gives how many there were. Eight at a time
// while the mantissa is short, then one by one; once the digits round away
// the rest of the run is only counted, eight at a time where it can be.
int fold_digit_run(Scanner& scan, Mantissa& digits) {
    const int first = scan.index;
    while (digits.takes_eight_digits() && scan.at_eight_digits()) digits.fold_eight(scan.take_eight_digits());
    while (scan.at_digit() && !digits.rounds_digits_away()) digits.fold(scan.take_digit());
    if (digits.rounds_digits_away()) digits.fold_rounded_away(scan.skip_digits());
    return scan.index - first;
}

}  // namespace

Extended power_of_ten(int exponent) { return successive_powers[static_cast<std::size_t>(exponent)]; }

namespace {

// The net power of ten: the fraction digits count against a positive
// exponent. Held in 64 bits, so neither sum can wrap.
ScaledPower net_power(std::int64_t exponent_value, bool exponent_negative, int fraction_digits) {
    if (exponent_negative) return {exponent_value + fraction_digits, true};
    const std::int64_t power = exponent_value - fraction_digits;
    if (power < 0) return {-power, true};
    return {power, false};
}

// A zero stays a zero of its sign whatever the power. Scaling down goes on
// by the threshold power for as long as needed, ending in a zero of the sign
// when the value falls below the range; scaling up past the range overflows.
Extended scale(Extended mantissa, ScaledPower scaling) {
    if (mantissa == 0) return mantissa;
    std::int64_t power = scaling.power;
    if (scaling.down) {
        while (power > power_threshold && mantissa != 0) {
            mantissa = mantissa / successive_powers[power_threshold];
            power -= power_threshold;
        }
        if (mantissa != 0) mantissa = quotient_by_power_of_ten(mantissa, formed_power(power), power);
        return mantissa;
    }
    if (power > power_threshold) {
        mantissa = mantissa * successive_powers[power_threshold];
        power -= power_threshold;
    }
    // The product by 10^0 = 1 of a finite value is that value, exactly.
    if (power == 0) return mantissa;
    return mantissa * formed_power(power);
}

}  // namespace

ConvertedNumber text_to_number(const unsigned char* text, int length) {
    Scanner scan{text, length};
    Mantissa digits;
    int fraction_digits = 0;
    std::int64_t exponent_value = 0;
    bool negative_number = false;
    bool exponent_negative = false;
    bool any_digit = false;

    // Leading spaces and tabs are accepted, though a token never has any.
    while (scan.at(' ') || scan.at('\t')) ++scan.index;

    if (!scan.take('+') && scan.take('-')) negative_number = true;

    // Each digit is folded in with a rounded step, so that the mantissa is
    // exact up to 19 significant digits; fraction digits go into the same
    // mantissa and are counted.
    if (fold_digit_run(scan, digits) > 0) any_digit = true;
    if (scan.take('.')) {
        fraction_digits = fold_digit_run(scan, digits);
        if (fraction_digits > 0) any_digit = true;
    }

    // A point or a sign alone is no number.
    if (!any_digit) return {Extended(0), false};

    // The exponent letter must be followed by at least one digit.
    if (scan.take('E') || scan.take('e')) {
        if (!scan.take('+') && scan.take('-')) exponent_negative = true;
        if (!scan.at_digit()) return {Extended(0), false};
        while (scan.at_digit()) exponent_value = accumulate_exponent(exponent_value, scan.take_digit());
    }

    // The sign goes on before the scaling, so -0 stays a negative zero. The
    // product by -1 or +1 of a finite mantissa is exact and raises nothing:
    // the sign is turned, or left, as the product would.
    const Extended folded = digits.value();
    const Extended mantissa = negative_number ? -folded : folded;
    const Extended value = scale(mantissa, net_power(exponent_value, exponent_negative, fraction_digits));

    // Only now are untaken bytes refused, so an overflow of the scaling
    // happens even for a text that fails here.
    if (scan.index != length) return {Extended(0), false};
    return {value, true};
}

}  // namespace quorvane::numbers
