#pragma once

#include <cstdint>

#include "numbers/extended.hpp"

namespace quorvane::numbers {

struct ConvertedNumber {
    Extended value;
    bool accepted;
};

// Converts a counted text of up to 255 bytes: an optional sign, digits with
// an optional point (at least one digit in all), and an optional exponent of
// E or e, an optional sign and at least one digit. Refused text gives 0.
//
// A run-time error report names the conversion as one routine of its own
// when the scaling overflows: it is never inlined into the number read, and
// everything it calls is inlined into it, so that an overflow arises in the
// conversion's own frame whatever each compiler would choose.
[[gnu::noinline, gnu::flatten]] ConvertedNumber text_to_number(const unsigned char* text, int length);

// The largest power of ten that the extended format holds.
inline constexpr int largest_power_of_ten = 4932;

// 10^exponent for 0 <= exponent <= largest_power_of_ten, exactly as formed
// by that many successive multiplications of 1 by ten, each rounded.
Extended power_of_ten(int exponent);

}  // namespace quorvane::numbers
