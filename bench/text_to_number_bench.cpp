// The program's text-to-number conversion, on the x87 unit and in software,
// beside the C library's strtold on the same tokens, class by class: whole
// numbers, decimals, numbers with an exponent, and 60-digit mantissas.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "converted_tokens.hpp"
#include "paths/bench_paths.hpp"
#include "side_by_side_report.hpp"

namespace {

using quorvane::bench::token_classes;
using quorvane::bench::TokenClass;
using quorvane::bench::Tokens;
using quorvane::bench::tokens_of;

// Each iteration converts one token; tokens_of uses a fixed seed, so both paths and strtold meet
// the same 1,024 tokens in the same order.
void own_conversion(benchmark::State& state, const quorvane::bench::ExtendedPath* path, const TokenClass& token_class) {
    const Tokens tokens = tokens_of(token_class);
    quorvane::bench::ExtendedStorage value;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            path->convert(reinterpret_cast<const unsigned char*>(tokens.text(next)), tokens.lengths[next], value));
        // convert gives its value through the reference, so this keeps the stored result from
        // being dropped as unused.
        benchmark::DoNotOptimize(value);
        // Steps through the tokens in turn; after index 1023 it goes back to 0.
        next = next + 1 == tokens.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void library_conversion(benchmark::State& state, const TokenClass& token_class) {
    const Tokens tokens = tokens_of(token_class);
    std::size_t next = 0;
    for (auto _ : state) {
        char* end = nullptr;
        // strtold reads up to the NUL that Tokens::add puts after each token, not by the length.
        benchmark::DoNotOptimize(std::strtold(tokens.text(next), &end));
        benchmark::DoNotOptimize(end);
        next = next + 1 == tokens.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void register_benchmarks() {
    for (const TokenClass& token_class : token_classes) {
        const std::string name = token_class.name;
        for (const quorvane::bench::ExtendedPath* path : quorvane::bench::measured_paths()) {
            // A name such as "soft/decimals" shares "decimals" with "strtold/decimals", so the
            // report puts them in one row.
            benchmark::RegisterBenchmark((std::string(path->name) + "/" + name).c_str(), own_conversion, path,
                                         token_class);
        }
        benchmark::RegisterBenchmark(("strtold/" + name).c_str(), library_conversion, token_class);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // "strtold" must match the prefix given in register_benchmarks, or the library column stays at
    // zero.
    return quorvane::bench::run_side_by_side(argc, argv, register_benchmarks, quorvane::bench::path_names(), "strtold");
}
