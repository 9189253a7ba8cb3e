#pragma once

// The values every rendering benchmark measures, native and in the web
// build: for each class, magnitudes spread evenly over its powers of ten,
// both signs, each stored as a double as every value the program renders is.

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

namespace quorvane::bench {

struct ValueClass {
    const char* name;
    double lowest_power;
    double highest_power;
};

inline constexpr ValueClass value_classes[] = {
    {"small", -5, 3},
    {"mid", 3, 15},
    {"large", 15, 300},
    {"tiny", -300, -5},
};

inline constexpr int decimals_measured[] = {2, 3, 4};
inline constexpr std::size_t values_per_class = 1024;

inline std::vector<double> values_of(const ValueClass& value_class) {
    std::mt19937_64 generator(20240611);
    std::uniform_real_distribution<double> power(value_class.lowest_power, value_class.highest_power);
    std::vector<double> values;
    values.reserve(values_per_class);
    for (std::size_t i = 0; i < values_per_class; ++i) {
        const double magnitude = std::pow(10.0, power(generator));
        values.push_back((generator() & 1) != 0 ? -magnitude : magnitude);
    }
    return values;
}

}  // namespace quorvane::bench
