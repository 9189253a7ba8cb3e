#pragma once

// The tokens every conversion benchmark measures, native and in the web
// build, class by class: whole numbers, decimals, numbers with an exponent,
// and 60-digit mantissas. Each is ended by a NUL for the C library; the
// program's conversion takes each by its start and length.

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace quorvane::bench {

struct Tokens {
    std::string bytes;
    std::vector<std::size_t> starts;
    std::vector<int> lengths;

    void add(const std::string& token) {
        starts.push_back(bytes.size());
        lengths.push_back(static_cast<int>(token.size()));
        bytes += token;
        bytes += '\0';
    }
    const char* text(std::size_t index) const { return bytes.data() + starts[index]; }
    std::size_t size() const { return starts.size(); }
};

inline constexpr std::size_t tokens_per_class = 1024;

class TokenMaker {
public:
    std::string digits(int count, bool nonzero_first = true) {
        std::string made;
        for (int i = 0; i < count; ++i) {
            const int lowest = i == 0 && nonzero_first ? 1 : 0;
            made += static_cast<char>('0' + std::uniform_int_distribution<int>(lowest, 9)(generator_));
        }
        return made;
    }
    int between(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(generator_); }
    std::string sign() { return between(0, 3) == 0 ? "-" : ""; }

private:
    std::mt19937 generator_{20240612};
};

// Such as -48213: what the dialogue mostly meets.
inline std::string whole_number(TokenMaker& make) { return make.sign() + make.digits(make.between(1, 12)); }

// Such as 123.4567.
inline std::string decimal(TokenMaker& make) {
    return make.sign() + make.digits(make.between(1, 6)) + "." + make.digits(make.between(1, 8), false);
}

// Such as 6.022e23 or -1.5E-300, anywhere in the double range.
inline std::string with_exponent(TokenMaker& make) {
    const std::string letter = make.between(0, 1) == 0 ? "e" : "E";
    return make.sign() + make.digits(1) + "." + make.digits(make.between(1, 7), false) + letter +
           std::to_string(make.between(-300, 300));
}

// Sixty digits with the point somewhere in the first twenty: far more than
// the 64-bit significand holds, so every digit past the 19th is rounded in.
inline std::string long_mantissa(TokenMaker& make) {
    const std::string all = make.digits(60);
    const std::size_t point = static_cast<std::size_t>(make.between(1, 20));
    return make.sign() + all.substr(0, point) + "." + all.substr(point);
}

struct TokenClass {
    const char* name;
    std::string (*make)(TokenMaker&);
};

inline const TokenClass token_classes[] = {
    {"integers", whole_number},
    {"decimals", decimal},
    {"exponents", with_exponent},
    {"60-digit-mantissas", long_mantissa},
};

inline Tokens tokens_of(const TokenClass& token_class) {
    TokenMaker make;
    Tokens tokens;
    for (std::size_t i = 0; i < tokens_per_class; ++i) tokens.add(token_class.make(make));
    return tokens;
}

}  // namespace quorvane::bench
