#include "numbers/text_to_number.hpp"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <string>

namespace quorvane::numbers {
namespace {

ConvertedNumber convert(const std::string& text) {
    return text_to_number(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

// Bitwise equality of the 80 significant bits, so a negative zero or a value
// one unit off never passes for the expected one.
bool same_bits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

TEST(TextToNumber, AcceptsTheNumberFormWithExactValues) {
    struct Case {
        const char* text;
        long double expected;
    };
    const Case cases[] = {
        {"-.5", -0.5L},
        {"5.", 5.0L},
        {"1.e2", 100.0L},
        {"+7", 7.0L},
        {"1E+05", 100000.0L},
        {"1e5", 100000.0L},
        {"2.5e-3", 0.0025L},
        {"0.1", 0.1L},
        {"12", 12.0L},
        {"-0", -0.0L},
        {"-0.000", -0.0L},
        {"0e99999", 0.0L},
        {"-0e99999999999999999999", -0.0L},
        {"1e-5000", 0.0L},
        {"-1e-99999", -0.0L},
        {"1e-99999999999999999999", 0.0L},
        {" \t5", 5.0L},
        {"1234567890123456789", 1234567890123456789.0L},
        {"123.456e1", 1234.56L},
        {"15E-1", 1.5L},
    };
    for (const Case& c : cases) {
        const ConvertedNumber number = convert(c.text);
        EXPECT_TRUE(number.accepted) << c.text;
        EXPECT_TRUE(same_bits(number.value, c.expected)) << c.text << " gave " << number.value;
    }
}

TEST(TextToNumber, RefusesEverythingElseWithZero) {
    for (const char* text : {"", "abc", "+", "-", ".", "-.", "1e", "1e+", "1e-", "e5", "1,5", "0x10", "$5",
                             "1.2.3", "12abc", "5-", "1e5.5", "Inf", "NaN", "nan", "1 2", "++1", "1e++2",
                             "5 "}) {
        const ConvertedNumber number = convert(text);
        EXPECT_FALSE(number.accepted) << '"' << text << '"';
        EXPECT_TRUE(same_bits(number.value, 0.0L)) << text;
    }
}

TEST(TextToNumber, ValuesAtTheEdgesOfTheExtendedRange) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const ConvertedNumber largest = convert("1e4932");
    ASSERT_TRUE(largest.accepted);
    EXPECT_TRUE(std::isfinite(largest.value));
    EXPECT_NEAR(static_cast<double>(largest.value / 1e4932L), 1.0, 1e-15);

    const ConvertedNumber beyond_double = convert("1e400");
    ASSERT_TRUE(beyond_double.accepted);
    EXPECT_NEAR(static_cast<double>(beyond_double.value / 1e400L), 1.0, 1e-17);

    const ConvertedNumber smallest_scale = convert("12e-4940");
    ASSERT_TRUE(smallest_scale.accepted);
    EXPECT_GT(smallest_scale.value, 0.0L) << "a subnormal result, not a zero";
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO), 0);
}

TEST(TextToNumber, ScalingBeyondTheRangeOverflowsEvenForRefusedText) {
    for (const char* text : {"1e5000", "-2e9863", "1e99999999999", "1e5000x"}) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const ConvertedNumber number = convert(text);
        EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0) << text;
        if (number.accepted) {
            EXPECT_TRUE(std::isinf(number.value)) << text;
        }
    }
    EXPECT_FALSE(convert("1e5000x").accepted);
}

// The table of powers must hold exactly what forming each power by
// successive rounded multiplications gives at run time.
TEST(TextToNumber, PowerTableEqualsSuccessiveMultiplication) {
    volatile long double ten = 10.0L;
    long double power = 1.0L;
    for (int exponent = 0; exponent <= largest_power_of_ten; ++exponent) {
        ASSERT_TRUE(same_bits(power_of_ten(exponent), power)) << "10^" << exponent;
        power = power * ten;
    }
}

// Whatever shortcut the conversion takes, its mantissa must be the one that
// folding in every digit with a rounded M * 10 + d gives.
TEST(TextToNumber, MantissaEqualsDigitByDigitFolding) {
    std::string digits = "1844674407370955161";  // around 2^64, where folding starts to round
    for (const char* text : {"18446744073709551615", "18446744073709551616", "18446744073709551625",
                             "99999999999999999999", "123456789012345678901234567890",
                             "314159265358979323846264338327950288419716939937510582097494"}) {
        volatile long double ten = 10.0L;
        long double folded = 0.0L;
        for (const char* digit = text; *digit != 0; ++digit) folded = folded * ten + (*digit - '0');
        const ConvertedNumber number = convert(text);
        ASSERT_TRUE(number.accepted) << text;
        EXPECT_TRUE(same_bits(number.value, folded)) << text;
    }
    for (int extra = 0; extra < 40; ++extra) {
        digits.push_back(static_cast<char>('0' + (extra * 7 + 3) % 10));
        volatile long double ten = 10.0L;
        long double folded = 0.0L;
        for (const char digit : digits) folded = folded * ten + (digit - '0');
        EXPECT_TRUE(same_bits(convert(digits).value, folded)) << digits;
    }
    const std::string longest(255, '9');
    volatile long double ten = 10.0L;
    long double folded = 0.0L;
    for (const char digit : longest) folded = folded * ten + (digit - '0');
    EXPECT_TRUE(same_bits(convert(longest).value, folded));
}

TEST(TextToNumber, TheLongestTokenIsConverted) {
    const ConvertedNumber number = convert(std::string(255, '7'));
    EXPECT_TRUE(number.accepted);
    EXPECT_NEAR(static_cast<double>(number.value / 7.777777777777777777e254L), 1.0, 1e-15);
}

}  // namespace
}  // namespace quorvane::numbers
