#pragma once

#include "numbers/double_rendering_constants.hpp"

namespace quorvane::numbers {

// The digits of one rendering while they are computed. Position 0 is the
// sign position, position 1 the carry digit, which takes a carry that runs
// out of the front of the digits; the computed digits follow. No more than
// the significant digits of the kind are ever appended.
struct NumberWorkingText {
    static constexpr int sign_position = 0;
    static constexpr int carry_position = 1;
    static constexpr int first_digit_position = 2;
    static constexpr int capacity = first_digit_position + double_kind::significant_digits;

    char characters[capacity] = {' ', '0'};
    int length = first_digit_position;

    bool carry_reached() const { return characters[carry_position] != '0'; }

    // Adds one at a position; a 9 turns to 0 and passes the one on towards
    // the front. A carry through every digit stops at the carry digit, which
    // can happen at most once, so the sign position is never reached.
    void add_one_at(int position) {
        while (characters[position] == '9') {
            characters[position] = '0';
            --position;
        }
        ++characters[position];
    }

    // While no digit has been appended, the last character is the carry digit.
    void add_one_at_last() { add_one_at(length - 1); }

    // A digit of 10 or more arises when the arithmetic that made it rounded
    // up to the next unit: it is written less 10 and the unit is carried.
    void append_digit(int digit) {
        if (digit >= 10) {
            characters[length++] = static_cast<char>('0' + digit - 10);
            add_one_at(length - 2);
        } else {
            characters[length++] = static_cast<char>('0' + digit);
        }
    }
};

}  // namespace quorvane::numbers
