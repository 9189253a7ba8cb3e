// The program's text-to-number conversion, on the x87 unit and in software,
// beside the C library's strtold on the same tokens, class by class: whole
// numbers, decimals, numbers with an exponent, and 60-digit mantissas.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "paths/bench_paths.hpp"
#include "side_by_side_report.hpp"

namespace {

// Tokens one after another, each ended by a NUL for strtold; the program's
// conversion takes each by its start and length.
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

constexpr std::size_t tokens_per_class = 1024;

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
std::string whole_number(TokenMaker& make) { return make.sign() + make.digits(make.between(1, 12)); }

// Such as 123.4567.
std::string decimal(TokenMaker& make) {
    return make.sign() + make.digits(make.between(1, 6)) + "." + make.digits(make.between(1, 8), false);
}

// Such as 6.022e23 or -1.5E-300, anywhere in the double range.
std::string with_exponent(TokenMaker& make) {
    const std::string letter = make.between(0, 1) == 0 ? "e" : "E";
    return make.sign() + make.digits(1) + "." + make.digits(make.between(1, 7), false) + letter +
           std::to_string(make.between(-300, 300));
}

// Sixty digits with the point somewhere in the first twenty: far more than
// the 64-bit significand holds, so every digit past the 19th is rounded in.
std::string long_mantissa(TokenMaker& make) {
    const std::string all = make.digits(60);
    const std::size_t point = static_cast<std::size_t>(make.between(1, 20));
    return make.sign() + all.substr(0, point) + "." + all.substr(point);
}

struct TokenClass {
    const char* name;
    std::string (*make)(TokenMaker&);
};

const TokenClass token_classes[] = {
    {"integers", whole_number},
    {"decimals", decimal},
    {"exponents", with_exponent},
    {"60-digit-mantissas", long_mantissa},
};

Tokens tokens_of(const TokenClass& token_class) {
    TokenMaker make;
    Tokens tokens;
    for (std::size_t i = 0; i < tokens_per_class; ++i) tokens.add(token_class.make(make));
    return tokens;
}

void own_conversion(benchmark::State& state, const quorvane::bench::ExtendedPath* path, const TokenClass& token_class) {
    const Tokens tokens = tokens_of(token_class);
    quorvane::bench::ExtendedStorage value;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            path->convert(reinterpret_cast<const unsigned char*>(tokens.text(next)), tokens.lengths[next], value));
        benchmark::DoNotOptimize(value);
        next = next + 1 == tokens.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void library_conversion(benchmark::State& state, const TokenClass& token_class) {
    const Tokens tokens = tokens_of(token_class);
    std::size_t next = 0;
    for (auto _ : state) {
        char* end = nullptr;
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
            benchmark::RegisterBenchmark((std::string(path->name) + "/" + name).c_str(), own_conversion, path,
                                         token_class);
        }
        benchmark::RegisterBenchmark(("strtold/" + name).c_str(), library_conversion, token_class);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return quorvane::bench::run_side_by_side(argc, argv, register_benchmarks, quorvane::bench::path_names(),
                                             "strtold");
}
