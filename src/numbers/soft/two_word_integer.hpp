#pragma once

#include <cstdint>

// An unsigned 128-bit integer in two 64-bit words, for compilers that have
// no such type of their own (GCC for 32-bit ARM): the wide significand of
// the software extended arithmetic. It has just the operations that
// arithmetic uses, each with the result unsigned __int128 gives, modulo
// 2^128:
//   - shifts by 0 to 127 places; a shift by 64 or more moves the words
//   - sums and differences with the carry or borrow between the words
//   - the product's low 128 bits from the four 32-bit partial products of
//     the low words, and the cross products of high and low
//   - quotient and remainder by long division, one bit a step
//   - comparison, high word first

namespace quorvane::numbers::soft {

class TwoWordInteger {
public:
    TwoWordInteger() = default;
    constexpr TwoWordInteger(std::uint64_t low) : high_(0), low_(low) {}
    constexpr TwoWordInteger(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    constexpr explicit operator std::uint64_t() const { return low_; }
    constexpr std::uint64_t high() const { return high_; }
    constexpr std::uint64_t low() const { return low_; }

    friend constexpr TwoWordInteger operator<<(TwoWordInteger x, int places) {
        if (places == 0) return x;
        if (places >= 64) return {x.low_ << (places - 64), 0};
        return {(x.high_ << places) | (x.low_ >> (64 - places)), x.low_ << places};
    }
    friend constexpr TwoWordInteger operator>>(TwoWordInteger x, int places) {
        if (places == 0) return x;
        if (places >= 64) return {0, x.high_ >> (places - 64)};
        return {x.high_ >> places, (x.low_ >> places) | (x.high_ << (64 - places))};
    }
    constexpr TwoWordInteger& operator>>=(int places) { return *this = *this >> places; }

    friend constexpr TwoWordInteger operator|(TwoWordInteger a, TwoWordInteger b) {
        return {a.high_ | b.high_, a.low_ | b.low_};
    }
    friend constexpr TwoWordInteger operator&(TwoWordInteger a, TwoWordInteger b) {
        return {a.high_ & b.high_, a.low_ & b.low_};
    }

    friend constexpr TwoWordInteger operator+(TwoWordInteger a, TwoWordInteger b) {
        const std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
    }
    friend constexpr TwoWordInteger operator-(TwoWordInteger a, TwoWordInteger b) {
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
    }

    friend constexpr TwoWordInteger operator*(TwoWordInteger a, TwoWordInteger b) {
        TwoWordInteger whole = product_of_words(a.low_, b.low_);
        whole.high_ += a.high_ * b.low_ + a.low_ * b.high_;
        return whole;
    }
    friend constexpr TwoWordInteger operator/(TwoWordInteger a, TwoWordInteger b) {
        TwoWordInteger remainder;
        return divided(a, b, remainder);
    }
    friend constexpr TwoWordInteger operator%(TwoWordInteger a, TwoWordInteger b) {
        TwoWordInteger remainder;
        divided(a, b, remainder);
        return remainder;
    }

    friend constexpr bool operator==(TwoWordInteger a, TwoWordInteger b) {
        return a.high_ == b.high_ && a.low_ == b.low_;
    }
    friend constexpr bool operator<(TwoWordInteger a, TwoWordInteger b) {
        return a.high_ != b.high_ ? a.high_ < b.high_ : a.low_ < b.low_;
    }
    friend constexpr bool operator>(TwoWordInteger a, TwoWordInteger b) { return b < a; }

    // Exact: each partial product of two 32-bit halves fits in 64 bits, and
    // the middle sum's carry is counted before it can be lost.
    static constexpr TwoWordInteger product_of_words(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t half = 0xFFFFFFFFu;
        const std::uint64_t low_low = (a & half) * (b & half);
        const std::uint64_t low_high = (a & half) * (b >> 32);
        const std::uint64_t high_low = (a >> 32) * (b & half);
        const std::uint64_t high_high = (a >> 32) * (b >> 32);
        const std::uint64_t middle = (low_low >> 32) + (low_high & half) + (high_low & half);
        return {high_high + (low_high >> 32) + (high_low >> 32) + (middle >> 32), (middle << 32) | (low_low & half)};
    }

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;

    // Restoring long division from the highest bit down. A partial
    // remainder whose top bit a shift pushes out is then at least 2^128, so
    // more than any divisor, and the difference taken modulo 2^128 is exact.
    // A zero divisor is never asked for; it gives all ones and the dividend,
    // as the loop leaves them.
    static constexpr TwoWordInteger divided(TwoWordInteger dividend, TwoWordInteger divisor,
                                            TwoWordInteger& remainder) {
        TwoWordInteger quotient{0};
        remainder = 0;
        for (int place = 127; place >= 0; --place) {
            const bool carried_out = (remainder.high_ >> 63) != 0;
            remainder = (remainder << 1) | ((dividend >> place) & 1);
            if (carried_out || !(remainder < divisor)) {
                remainder = remainder - divisor;
                quotient = quotient | (TwoWordInteger{1} << place);
            }
        }
        return quotient;
    }
};

}  // namespace quorvane::numbers::soft
