// The program's rendering of numbers, on the x87 unit and in software,
// beside the C library's fixed-point formatting of the same values with the
// same decimals.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "paths/bench_paths.hpp"
#include "rendered_values.hpp"
#include "side_by_side_report.hpp"

namespace {

using quorvane::bench::ExtendedPath;
using quorvane::bench::ExtendedStorage;

using quorvane::bench::decimals_measured;
using quorvane::bench::value_classes;
using quorvane::bench::ValueClass;
using quorvane::bench::values_of;

// Widened once, outside the measured loop, as the program hands its
// stored doubles to the rendering.
void own_rendering(benchmark::State& state, const ExtendedPath* path, const ValueClass& value_class, int decimals) {
    std::vector<ExtendedStorage> values;
    for (const double value : values_of(value_class)) path->widen(value, values.emplace_back());
    char text[256];
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path->render(values[next], decimals, text));
        benchmark::ClobberMemory();
        next = next + 1 == values.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void library_formatting(benchmark::State& state, const ValueClass& value_class, int decimals) {
    std::vector<long double> values;
    for (const double value : values_of(value_class)) values.push_back(value);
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
            for (const ExtendedPath* path : quorvane::bench::measured_paths()) {
                benchmark::RegisterBenchmark((std::string(path->name) + "/" + case_name).c_str(), own_rendering, path,
                                             value_class, decimals);
            }
            benchmark::RegisterBenchmark(("snprintf/" + case_name).c_str(), library_formatting, value_class, decimals);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    return quorvane::bench::run_side_by_side(argc, argv, register_benchmarks, quorvane::bench::path_names(),
                                             "snprintf");
}
