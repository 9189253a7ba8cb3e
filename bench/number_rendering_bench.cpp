// The program's rendering of numbers beside the C library's fixed-point
// formatting of the same values with the same decimals.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "numbers/number_rendering.hpp"
#include "side_by_side_report.hpp"

namespace {

using quorvane::numbers::NumberText;
using quorvane::numbers::render_number;

struct ValueClass {
    const char* name;
    double lowest_power;
    double highest_power;
};

// Magnitudes spread evenly over the powers of ten of each class, both signs.
constexpr ValueClass value_classes[] = {
    {"small", -5, 3},
    {"mid", 3, 15},
    {"large", 15, 300},
    {"tiny", -300, -5},
};

constexpr int decimals_measured[] = {2, 3, 4};
constexpr std::size_t values_per_class = 1024;

template <class Value>
std::vector<Value> values_of(const ValueClass& value_class) {
    std::mt19937_64 generator(20240611);
    std::uniform_real_distribution<double> power(value_class.lowest_power, value_class.highest_power);
    std::vector<Value> values;
    values.reserve(values_per_class);
    for (std::size_t i = 0; i < values_per_class; ++i) {
        // Stored as a double, as every value the program renders is.
        const double magnitude = std::pow(10.0, power(generator));
        values.push_back(Value((generator() & 1) != 0 ? -magnitude : magnitude));
    }
    return values;
}

void own_rendering(benchmark::State& state, const ValueClass& value_class, int decimals) {
    const std::vector<quorvane::numbers::Extended> values = values_of<quorvane::numbers::Extended>(value_class);
    NumberText text;
    std::size_t next = 0;
    for (auto _ : state) {
        render_number(values[next], 2, decimals, text);
        benchmark::DoNotOptimize(text);
        next = next + 1 == values.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void library_formatting(benchmark::State& state, const ValueClass& value_class, int decimals) {
    const std::vector<long double> values = values_of<long double>(value_class);
    // Fixed point of values up to 10^300 runs to some 300 digits.
    char text[512];
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.*Lf", decimals, values[next]));
        benchmark::ClobberMemory();
        next = next + 1 == values.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void register_benchmarks() {
    for (const ValueClass& value_class : value_classes) {
        for (const int decimals : decimals_measured) {
            const std::string case_name = std::string(value_class.name) + "/" + std::to_string(decimals);
            benchmark::RegisterBenchmark(("render/" + case_name).c_str(), own_rendering, value_class, decimals);
            benchmark::RegisterBenchmark(("snprintf/" + case_name).c_str(), library_formatting, value_class,
                                         decimals);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    return quorvane::bench::run_side_by_side(argc, argv, register_benchmarks, "render", "snprintf");
}
