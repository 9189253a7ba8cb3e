#include "numbers/number_rendering.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "numbers/text_to_number.hpp"
#include "support/draws.hpp"
#include "support/extended_values.hpp"

namespace quorvane::numbers {
namespace {

using testing_support::end_process_on_arithmetic_faults;

std::string rendered(Extended value, int decimals, int field_width = 2) {
    NumberText text;
    render_number(value, field_width, decimals, text);
    return std::string(text.characters, static_cast<std::size_t>(text.length));
}

struct RenderingCase {
    double value;
    int decimals;
    const char* text;
};

// Each value is the double nearest to the number written; the program widens
// its stored doubles unchanged before they are rendered.
const RenderingCase screen_cases[] = {
    // A value stored just below a decimal half: the nudge on the fraction that
    // is left decides, and it is too small once an integer part takes digits.
    {2.675, 2, "2.67"},
    {0.015, 2, "0.02"},
    {1.015, 2, "1.01"},
    {0.285, 2, "0.29"},
    {1.285, 2, "1.28"},
    {0.0045, 3, "0.005"},
    {1.0045, 3, "1.004"},
    {0.00105, 4, "0.0011"},
    {1.00105, 4, "1.0010"},
    {0.00015, 4, "0.0002"},
    {0.125, 2, "0.13"},
    {0.005, 2, "0.01"},
    {0.004, 2, "0.00"},
    // Carries into a new leading digit, also from the fraction into the units.
    {9.996, 2, "10.00"},
    {-9.999, 2, "-10.00"},
    {0.995, 2, "1.00"},
    // The sign bit alone decides the minus, even on a text that shows zero.
    {-0.001, 2, "-0.00"},
    {-0.0, 2, "-0.00"},
    {0.0, 2, "0.00"},
    {std::numeric_limits<double>::denorm_min(), 2, "0.00"},
    {-std::numeric_limits<double>::denorm_min(), 2, "-0.00"},
    // At most 15 significant digits, rounded on the 16th; zeros after them.
    {1234.5678, 3, "1234.568"},
    {123456789012.345678, 4, "123456789012.3460"},
    {123456789012345678.0, 2, "123456789012346000.00"},
    // Stored as 49064150916364349997056: the 16th digit is a 4, and the
    // successive rounded tenths keep it below 5 (tenths taken as products
    // with 0.1 would not).
    {4.906415091636435e22, 3, "49064150916364300000000.000"},
    {1e35, 2, "100000000000000000000000000000000000.00"},
    // From 10^36 on, exponent notation with the sign position in front.
    {1e36, 2, " 1.00000000000000E+036"},
    {-1.5e300, 4, "-1.50000000000000E+300"},
    {DBL_MAX, 2, " 1.79769313486232E+308"},
    {9.999999999999996e36, 2, " 1.000000000000000E+037"},
    // Fixed texts, whole even when longer than the field.
    {std::numeric_limits<double>::quiet_NaN(), 2, "Nan"},
    {-std::numeric_limits<double>::quiet_NaN(), 2, "Nan"},
    {std::numeric_limits<double>::infinity(), 2, "+Inf"},
    {-std::numeric_limits<double>::infinity(), 2, "-Inf"},
    // A short text is filled to the field width; no point without decimals.
    {2.5, 0, " 3"},
};

TEST(NumberRendering, RendersEveryScreenCaseExactly) {
    for (const RenderingCase& c : screen_cases) {
        EXPECT_EQ(rendered(c.value, c.decimals), c.text) << "value " << c.value << " decimals " << c.decimals;
    }
}

TEST(NumberRendering, FieldWidthAndDecimalsAtTheirLimits) {
    EXPECT_EQ(rendered(3.25, 2, 8), "    3.25");
    EXPECT_EQ(rendered(-3.25, 2, 0), "-3.25");
    EXPECT_EQ(rendered(std::numeric_limits<double>::infinity(), 2, 6), "  +Inf");
    // More decimals than the kind computes are served with 15.
    EXPECT_EQ(rendered(0.5, 20), "0.500000000000000");
    // Negative decimals are served as none.
    EXPECT_EQ(rendered(2.5, -1), " 3");
    // The field can be no wider than the text's capacity.
    const std::string widest = rendered(1.0, 2, 300);
    EXPECT_EQ(widest.size(), std::size_t{number_text_capacity});
    EXPECT_EQ(widest.substr(widest.size() - 5), " 1.00");
}

// The two differences of the slope walkthrough reach the rendering unrounded.
// 1e14 - 0.351 in extended precision keeps the fraction .649002..., which
// shows .60; rounded to double first it would become .65625 and show .70.
TEST(NumberRendering, UsesTheWholeExtendedSignificand) {
    const double large = 1e14;
    const double small = 0.351;
    const Extended difference = Extended(large) - small;
    ASSERT_NE(difference, Extended(static_cast<double>(difference)));
    EXPECT_EQ(rendered(difference, 2), "99999999999999.60");
    EXPECT_EQ(rendered(static_cast<double>(difference), 2), "99999999999999.70");
}

std::string rendered_by(DigitRoute route, Extended value, int decimals) {
    NumberText text;
    render_number(value, 2, decimals, text, route);
    return std::string(text.characters, static_cast<std::size_t>(text.length));
}

// The neighbours of a positive normal value, units in its last place away,
// across a power of two too.
Extended moved_by_units(Extended value, int units) {
    constexpr std::uint64_t top = 0x8000000000000000ULL;
    testing_support::ExtendedFields f = testing_support::fields_of(value);
    for (; units < 0; ++units) {
        if (f.significand == top) --f.sign_and_exponent;
        f.significand = f.significand == top ? ~std::uint64_t{0} : f.significand - 1;
    }
    for (; units > 0; --units) {
        if (f.significand == ~std::uint64_t{0}) ++f.sign_and_exponent;
        f.significand = f.significand == ~std::uint64_t{0} ? top : f.significand + 1;
    }
    return extended_from_bits(f.sign_and_exponent, f.significand);
}

void expect_routes_alike(const std::vector<Extended>& magnitudes) {
    for (const Extended magnitude : magnitudes) {
        for (const Extended value : {magnitude, -magnitude}) {
            for (int decimals = 0; decimals <= 15; ++decimals) {
                EXPECT_EQ(rendered_by(DigitRoute::shortest, value, decimals),
                          rendered_by(DigitRoute::stepwise, value, decimals))
                    << testing_support::bits_text(value) << " with " << decimals << " decimals";
            }
        }
    }
}

// Below 2^53 the integer digits come by 64-bit integers unless a check
// sends the value to the ladder: at the powers of ten, a few units around
// them, runs of nines with fractions up to a hair below the next power,
// halves and the top of the range, both ways give every text alike.
TEST(NumberRendering, IntegerDigitsByIntegersAreTheLaddersAtTheirEdges) {
    std::vector<Extended> values;
    for (int digits = 1; digits <= 16; ++digits) {
        const Extended power = power_of_ten(digits);
        for (int units = -3; units <= 3; ++units) values.push_back(moved_by_units(power, units));
        const Extended nines = power - Extended(1);
        values.push_back(nines);
        values.push_back(nines + Extended(0.5));
        for (const int places : {1, 10, 30, 50, 60, 63}) {
            values.push_back(nines +
                             (Extended(1) - Extended(1) / extended_from_bits(static_cast<std::uint16_t>(16383 + places),
                                                                             0x8000000000000000ULL)));
        }
    }
    const Extended two_to_53 = extended_from_bits(16383 + 53, 0x8000000000000000ULL);
    for (int units = -3; units <= 3; ++units) values.push_back(moved_by_units(two_to_53, units));
    values.push_back(two_to_53 - Extended(0.5));
    for (int units = -3; units <= 3; ++units) values.push_back(moved_by_units(Extended(1), units));

    expect_routes_alike(values);
}

// A pure fraction shows as zero by its exponent alone below a bound for
// each count of decimals: around every power of two that bound can be and
// around the powers of ten where the digits begin to show, a denormal and
// the smallest normal, both routes give every text alike.
TEST(NumberRendering, FractionsShownAsZeroByTheirExponentAreTheStepwiseOnes) {
    std::vector<Extended> values;
    for (int places = 1; places <= 60; ++places) {
        const Extended power_of_two =
            extended_from_bits(static_cast<std::uint16_t>(16383 - places), 0x8000000000000000ULL);
        for (int units = -2; units <= 2; ++units) values.push_back(moved_by_units(power_of_two, units));
    }
    for (int digits = 1; digits <= 17; ++digits) {
        const Extended power = Extended(1) / power_of_ten(digits);
        for (int units = -2; units <= 2; ++units) values.push_back(moved_by_units(power, units));
        values.push_back(power * Extended(5));
    }
    values.push_back(extended_from_bits(0, 1));
    values.push_back(extended_from_bits(1, 0x8000000000000000ULL));
    expect_routes_alike(values);
}

// Pseudo-random doubles from every exponent, with both signs and subnormals,
// at every decimals count: no text overruns its storage, and every fixed-point
// text carries exactly its decimals.
void render_sweep() {
    testing_support::Draws draws(0x9e3779b97f4a7c15ULL);
    const auto next_bits = [&draws] { return draws.next(); };
    for (std::uint64_t biased_exponent = 0; biased_exponent < 0x7ff; ++biased_exponent) {
        for (int sample = 0; sample < 6; ++sample) {
            std::uint64_t fraction = next_bits() & ((std::uint64_t{1} << 52) - 1);
            if (sample == 0) fraction = 0;
            if (sample == 1) fraction = (std::uint64_t{1} << 52) - 1;
            for (const std::uint64_t sign : {std::uint64_t{0}, std::uint64_t{1} << 63}) {
                const std::uint64_t pattern = sign | (biased_exponent << 52) | fraction;
                double value;
                std::memcpy(&value, &pattern, sizeof value);
                for (int decimals = 0; decimals <= 15; ++decimals) {
                    NumberText text;
                    render_number(value, 2, decimals, text);
                    if (text.length < 1 || text.length > number_text_capacity) std::exit(2);
                    const std::string s(text.characters, static_cast<std::size_t>(text.length));
                    if (s.find('E') != std::string::npos) continue;
                    const std::size_t point = s.find('.');
                    const std::size_t shown = point == std::string::npos ? 0 : s.size() - point - 1;
                    if (shown != static_cast<std::size_t>(decimals)) std::exit(3);
                }
            }
        }
    }
    std::exit(0);
}

TEST(NumberRenderingDeathTest, SweepRaisesNoFaultWithFaultsUnmasked) {
    EXPECT_EXIT(
        {
            end_process_on_arithmetic_faults();
            render_sweep();
        },
        testing::ExitedWithCode(0), "");
}

// The largest and smallest extended values take the longest ladder and the
// longest scaling; both must stay quiet with the faults unmasked too.
TEST(NumberRenderingDeathTest, ExtendedExtremesRaiseNoFault) {
    EXPECT_EXIT(
        {
            end_process_on_arithmetic_faults();
            const Extended largest = extended_from_bits(0x7ffe, 0xffffffffffffffffULL);
            const Extended smallest = extended_from_bits(0x8000, 1);
            const bool ok = rendered(largest, 2) == " 1.18973149535723E+4932" && rendered(smallest, 4) == "-0.0000";
            std::exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace quorvane::numbers
