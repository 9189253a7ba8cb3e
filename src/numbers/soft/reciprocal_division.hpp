#pragma once

#include <cstdint>

#include "numbers/soft/soft_extended_value.hpp"
#include "numbers/soft/two_word_integer.hpp"
#include "word_product.hpp"

// A two-word dividend over a one-word divisor with its top bit set, the
// quotient one word: the step every quotient of the software value takes.
//   - by the compiler's division of its 128-bit integer (divided_by_routine):
//     a routine of the compiler's runtime, around one division instruction
//     on x86-64, longer on ARM64, RISC-V and WebAssembly
//   - by the divisor's reciprocal, formed once (reciprocal_of, at compile
//     time for a fixed divisor), then one product of two words, one of one
//     word and two corrections (divided_by_reciprocal)
// Both give the same quotient and remainder for every dividend whose high
// word lies below the divisor.

namespace quorvane::numbers::soft {

struct WordQuotient {
    std::uint64_t whole;
    std::uint64_t remainder;
};

constexpr Wide two_words(std::uint64_t high, std::uint64_t low) { return (Wide{high} << 64) | low; }

constexpr WordQuotient divided_by_routine(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    const Wide dividend = two_words(high, low);
    return {static_cast<std::uint64_t>(dividend / divisor), static_cast<std::uint64_t>(dividend % divisor)};
}

// With B = 2^64 and a divisor d of B/2 or more: v = floor((B^2 - 1) / d) - B,
// which fits one word since d > B/2 gives (B^2 - 1) / d < 2B, and d = B/2
// gives 2B - 1. Formed by the routine: a fixed divisor's at compile time.
constexpr std::uint64_t reciprocal_of(std::uint64_t divisor) {
    constexpr std::uint64_t ones = ~std::uint64_t{0};
    return static_cast<std::uint64_t>(two_words(ones, ones) / divisor);
}

// The whole product of two words: the processor's own where it has one,
// four products of 32-bit halves elsewhere (word_product.hpp).
constexpr Wide product_of_words(std::uint64_t a, std::uint64_t b) {
    if constexpr (machine::multiplies_words_whole) {
        return Wide{a} * b;
    } else {
        const TwoWordInteger whole = TwoWordInteger::product_of_words(a, b);
        return two_words(whole.high(), whole.low());
    }
}

// u = u1 B + u0 over d, for u1 < d and d >= B/2, with v = reciprocal_of(d)
// and (B + v) d = B^2 - k, 1 <= k <= d. Every step is modulo B; the proof
// that the result is floor(u / d) and u mod d:
//   p = (B + v) u1 + u0 = q1 B + q0 fits two words: (B + v) u1 <= (B^2 - 1)
//     - (B^2 - 1) / d <= B^2 - B - 2, since d < B.
//   The first guess is q1 + 1 (wrapping at B - 1, undone below), its
//     remainder R = u - (q1 + 1) d. From p d = (B^2 - k) u1 + u0 d:
//     R B = q0 d + u0 (B - d) + k u1 - d B. Each middle term is at least 0,
//     so R >= d (q0 - B) / B, above q0 - B and at least -d; with u0 < B,
//     u1 < d and k <= d, R B < q0 d + (B - d)^2 <= m B for m = max(q0, B - d),
//     so R < m < B <= 2d. The guess is thus one too large, right, or one
//     too small, and r = R mod B is what u0 - (q1 + 1) d gives.
//   R < 0: r = R + B lies above q0, so the first correction is taken, and
//     R + d is in [0, d): the quotient and remainder, the second one not taken.
//   0 <= R <= q0: r = R, the first correction not taken; R < 2d, so the
//     second one, taken for R >= d, ends in [0, d).
//   q0 < R: then m = B - d, and R < B - d <= d; the first correction is
//     taken (r + d < B does not wrap) and the second one undoes it.
// A product of two words is all it needs beside one-word arithmetic.
constexpr WordQuotient divided_by_reciprocal(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                             std::uint64_t reciprocal) {
    const Wide p = product_of_words(reciprocal, high) + two_words(high, low);
    std::uint64_t whole = static_cast<std::uint64_t>(p >> 64) + 1;
    const auto below = static_cast<std::uint64_t>(p);
    std::uint64_t remainder = low - whole * divisor;
    if (remainder > below) {
        --whole;
        remainder += divisor;
    }
    if (remainder >= divisor) {
        ++whole;
        remainder -= divisor;
    }
    return {whole, remainder};
}

}  // namespace quorvane::numbers::soft
