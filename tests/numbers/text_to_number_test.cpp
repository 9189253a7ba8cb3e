/*
 * Checks text_to_number as a whole: which texts it accepts or refuses, and the exact 80-bit value
 * and the faults it gives. Each test passes a string through convert and compares results by their
 * bits with same_bits, so -0 and +0 count as different and a refused text must give a zero with a
 * clear sign. Expected values are either bit patterns written out or values rebuilt step by step
 * with rounded products, so the conversion must match that rounding exactly. Fault tests clear the
 * raised faults before converting and read them afterwards.
 */
#include "numbers/text_to_number.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/extended_values.hpp"

namespace quorvane::numbers {
namespace {

ConvertedNumber convert(const std::string& text) {
    // Passes the string's bytes together with its length, so a trailing space or any byte past the
    // digits reaches the conversion without depending on a terminator.
    return text_to_number(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

using namespace testing_support;

// The 80-bit values nearest to the decimals, by their bits.
const Extended nearest_to_one_tenth = extended_from_bits(0x3ffb, 0xcccccccccccccccdULL);
const Extended nearest_to_0_0025 = extended_from_bits(0x3ff6, 0xa3d70a3d70a3d70aULL);
const Extended nearest_to_1234_56 = extended_from_bits(0x4009, 0x9a51eb851eb851ecULL);
const Extended nearest_to_1e4932 = extended_from_bits(0x7ffe, 0xd72cb2a95c7ef6cdULL);
const Extended nearest_to_1e400 = extended_from_bits(0x452f, 0xda763fc8cb9ff9e6ULL);
const Extended nearest_to_255_sevens = extended_from_bits(0x434d, 0xd42c2b5b41bf7b5aULL);

TEST(TextToNumber, AcceptsTheNumberFormWithExactValues) {
    struct Case {
        const char* text;
        Extended expected;
    };
    // Zero mantissas with huge exponents must give a signed zero rather than overflow, and
    // "1e-5000" must give zero. A leading space or tab is accepted, but a trailing space is
    // refused in the next test.
    const Case cases[] = {
        {"-.5", -0.5},
        {"5.", 5.0},
        {"1.e2", 100.0},
        {"+7", 7.0},
        {"1E+05", 100000.0},
        {"1e5", 100000.0},
        {"2.5e-3", nearest_to_0_0025},
        {"0.1", nearest_to_one_tenth},
        {"12", 12.0},
        {"-0", -0.0},
        {"-0.000", -0.0},
        {"0e99999", 0.0},
        {"-0e99999999999999999999", -0.0},
        {"1e-5000", 0.0},
        {"-1e-99999", -0.0},
        {"1e-99999999999999999999", 0.0},
        {" \t5", 5.0},
        {"1234567890123456789", std::uint64_t{1234567890123456789}},
        {"123.456e1", nearest_to_1234_56},
        {"15E-1", 1.5},
    };
    for (const Case& c : cases) {
        const ConvertedNumber number = convert(c.text);
        EXPECT_TRUE(number.accepted) << c.text;
        // Compares bits, not values, so "-0" giving +0.0 fails here.
        EXPECT_TRUE(same_bits(number.value, c.expected)) << c.text << " gave " << bits_text(number.value);
    }
}

TEST(TextToNumber, RefusesEverythingElseWithZero) {
    for (const char* text : {"",   "abc",   "+",     "-",  ".",     "-.",  "1e",  "1e+", "1e-", "e5",  "1,5",   "0x10",
                             "$5", "1.2.3", "12abc", "5-", "1e5.5", "Inf", "NaN", "nan", "1 2", "++1", "1e++2", "5 "}) {
        const ConvertedNumber number = convert(text);
        EXPECT_FALSE(number.accepted) << '"' << text << '"';
        // A refused text must leave the value as +0.0, not just any zero.
        EXPECT_TRUE(same_bits(number.value, 0.0)) << text;
    }
}

// Runs of digits are taken eight bytes at a time where eight are left: the
// bytes just below and above the digits ('/' and ':'), a letter and a point, at every
// place of a long run, end it there as they do one byte at a time.
TEST(TextToNumber, ABytePastTheDigitsEndsARunWhereverItStands) {
    const std::string run = "123456789012345678901234";
    for (std::size_t place = 0; place < run.size(); ++place) {
        for (const char byte : {'/', ':', 'x'}) {
            std::string text = run;
            // Each of the 24 places and each of the three bytes gives one text that differs from
            // the run by a single byte. For example, place 8 with ':' puts the stray byte first in
            // the second group of eight.
            text[place] = byte;
            EXPECT_FALSE(convert(text).accepted) << text;
        }
        // Place 0 gives ".1234…", a fraction with no integer digits, which must still be accepted.
        const std::string with_point = run.substr(0, place) + "." + run.substr(place);
        EXPECT_TRUE(convert(with_point).accepted) << with_point;
    }
}

TEST(TextToNumber, ValuesAtTheEdgesOfTheExtendedRange) {
    // Cleared once, so the check at the end covers all three conversions together.
    clear_raised_faults();
    const ConvertedNumber largest = convert("1e4932");
    ASSERT_TRUE(largest.accepted);
    EXPECT_FALSE(is_infinite(largest.value));
    // Checked as a ratio within a tolerance, not by bits.
    EXPECT_NEAR(static_cast<double>(largest.value / nearest_to_1e4932), 1.0, 1e-15);

    const ConvertedNumber beyond_double = convert("1e400");
    ASSERT_TRUE(beyond_double.accepted);
    EXPECT_NEAR(static_cast<double>(beyond_double.value / nearest_to_1e400), 1.0, 1e-17);

    const ConvertedNumber smallest_scale = convert("12e-4940");
    ASSERT_TRUE(smallest_scale.accepted);
    // A positive result shows the scaling by 10^4940 was not rounded away to zero.
    EXPECT_GT(smallest_scale.value, 0) << "a subnormal result, not a zero";
    EXPECT_EQ(raised_faults(), 0u);
}

TEST(TextToNumber, ScalingBeyondTheRangeOverflowsEvenForRefusedText) {
    // "1e5000x" is refused, but the overflow fault must still be raised.
    for (const char* text : {"1e5000", "-2e9863", "1e99999999999", "1e5000x"}) {
        clear_raised_faults();
        const ConvertedNumber number = convert(text);
        EXPECT_NE(raised_faults() & overflow_fault, 0u) << text;
        // Only accepted results have their value checked, because a refused text gives zero.
        if (number.accepted) {
            EXPECT_TRUE(is_infinite(number.value)) << text;
        }
    }
    EXPECT_FALSE(convert("1e5000x").accepted);
}

// The table of powers must hold exactly what forming each power by
// successive rounded multiplications gives at run time.
TEST(TextToNumber, PowerTableEqualsSuccessiveMultiplication) {
    ExtendedReadAtRunTime ten = 10;
    Extended power = 1;
    // Each step rounds, so 10^n here carries the rounding of every earlier product, not the value
    // of 10^n rounded once.
    for (int exponent = 0; exponent <= largest_power_of_ten; ++exponent) {
        ASSERT_TRUE(same_bits(power_of_ten(exponent), power)) << "10^" << exponent;
        power = power * ten;
    }
}

// Whatever shortcut the conversion takes, its mantissa must be the one that
// folding in every digit with a rounded M * 10 + d gives.
TEST(TextToNumber, MantissaEqualsDigitByDigitFolding) {
    std::string digits = "1844674407370955161";  // around 2^64, where folding starts to round
    for (const char* text :
         {"18446744073709551615", "18446744073709551616", "18446744073709551625", "99999999999999999999",
          "123456789012345678901234567890", "314159265358979323846264338327950288419716939937510582097494"}) {
        ExtendedReadAtRunTime ten = 10;
        Extended folded = 0;
        // Folds the digits left to right, one rounded product and sum per digit.
        for (const char* digit = text; *digit != 0; ++digit) folded = folded * ten + (*digit - '0');
        const ConvertedNumber number = convert(text);
        ASSERT_TRUE(number.accepted) << text;
        EXPECT_TRUE(same_bits(number.value, folded)) << text;
    }
    for (int extra = 0; extra < 40; ++extra) {
        // The appended digits cycle through 3, 0, 7, 4, 1, …, so the texts grow from 20 to 59
        // digits.
        digits.push_back(static_cast<char>('0' + (extra * 7 + 3) % 10));
        ExtendedReadAtRunTime ten = 10;
        Extended folded = 0;
        for (const char digit : digits) folded = folded * ten + (digit - '0');
        EXPECT_TRUE(same_bits(convert(digits).value, folded)) << digits;
    }
    // 255 digits is the length the last test treats as the longest token.
    const std::string longest(255, '9');
    ExtendedReadAtRunTime ten = 10;
    Extended folded = 0;
    for (const char digit : longest) folded = folded * ten + (digit - '0');
    EXPECT_TRUE(same_bits(convert(longest).value, folded));
}

TEST(TextToNumber, TheLongestTokenIsConverted) {
    const ConvertedNumber number = convert(std::string(255, '7'));
    EXPECT_TRUE(number.accepted);
    EXPECT_NEAR(static_cast<double>(number.value / nearest_to_255_sevens), 1.0, 1e-15);
}

}  // namespace
}  // namespace quorvane::numbers
