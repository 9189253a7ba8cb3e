// Instructions per value of each path's rendering and conversion, class by
// class, as callgrind counts them: each class's 1,024 values or tokens once,
// through the same path objects the benchmarks link, with collection on
// only around that loop and a dump named after the class at its end.
// Counts do not move with the machine's load, so they compare a change with
// what was before on a shared machine. bench/instructions_per_value.sh runs
// it under callgrind and prints the table.

#include <valgrind/callgrind.h>

#include <string>
#include <vector>

#include "converted_tokens.hpp"
#include "paths/bench_paths.hpp"
#include "rendered_values.hpp"

namespace {

using namespace quorvane::bench;

void count_rendering(const ExtendedPath& path, const ValueClass& value_class, int decimals) {
    std::vector<ExtendedStorage> values;
    for (const double value : values_of(value_class)) path.widen(value, values.emplace_back());
    char text[256];
    volatile int lengths = 0;
    CALLGRIND_TOGGLE_COLLECT;
    for (const ExtendedStorage& value : values) lengths = lengths + path.render(value, decimals, text);
    CALLGRIND_TOGGLE_COLLECT;
    const std::string name = std::string(path.name) + "/render/" + value_class.name + "/" + std::to_string(decimals);
    CALLGRIND_DUMP_STATS_AT(name.c_str());
}

void count_conversion(const ExtendedPath& path, const TokenClass& token_class) {
    const Tokens tokens = tokens_of(token_class);
    ExtendedStorage value;
    volatile int accepted = 0;
    CALLGRIND_TOGGLE_COLLECT;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const auto* text = reinterpret_cast<const unsigned char*>(tokens.text(i));
        accepted = accepted + (path.convert(text, tokens.lengths[i], value) ? 1 : 0);
    }
    CALLGRIND_TOGGLE_COLLECT;
    const std::string name = std::string(path.name) + "/read/" + token_class.name;
    CALLGRIND_DUMP_STATS_AT(name.c_str());
}

}  // namespace

int main() {
    CALLGRIND_ZERO_STATS;
    for (const ExtendedPath* path : measured_paths()) {
        for (const ValueClass& value_class : value_classes) {
            for (const int decimals : decimals_measured) count_rendering(*path, value_class, decimals);
        }
        for (const TokenClass& token_class : token_classes) count_conversion(*path, token_class);
    }
}
