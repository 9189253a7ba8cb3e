// The program's rendering and conversion built for WebAssembly as a module
// of their own, for the Node.js benchmark beside JavaScript's toFixed and
// parseFloat (number_measurements.cjs). Each measured call runs a whole
// class inside the module, so the call from JavaScript is paid once per
// round and not once per value. Not part of the site.

#include <emscripten/emscripten.h>

#include <vector>

#include "converted_tokens.hpp"
#include "numbers/number_rendering.hpp"
#include "numbers/text_to_number.hpp"
#include "rendered_values.hpp"

namespace {

using namespace quorvane;

constexpr int class_count = sizeof bench::value_classes / sizeof bench::value_classes[0];
constexpr int token_class_count = sizeof bench::token_classes / sizeof bench::token_classes[0];

struct Prepared {
    std::vector<double> doubles[class_count];
    std::vector<numbers::Extended> values[class_count];
    bench::Tokens tokens[token_class_count];
};

Prepared& prepared() {
    static Prepared made = [] {
        Prepared p;
        for (int c = 0; c < class_count; ++c) {
            p.doubles[c] = bench::values_of(bench::value_classes[c]);
            // Widened once, as the program hands its stored doubles on.
            for (const double value : p.doubles[c]) p.values[c].emplace_back(value);
        }
        for (int c = 0; c < token_class_count; ++c) p.tokens[c] = bench::tokens_of(bench::token_classes[c]);
        return p;
    }();
    return made;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int value_class_count() { return class_count; }
EMSCRIPTEN_KEEPALIVE const char* value_class_name(int c) { return bench::value_classes[c].name; }
EMSCRIPTEN_KEEPALIVE int values_in_class() { return static_cast<int>(bench::values_per_class); }
EMSCRIPTEN_KEEPALIVE const double* class_values(int c) { return prepared().doubles[c].data(); }

// Renders every value of a class, rounds times; gives the texts' lengths
// added up, so that nothing is left unused.
EMSCRIPTEN_KEEPALIVE int render_class(int c, int decimals, int rounds) {
    const std::vector<numbers::Extended>& values = prepared().values[c];
    numbers::NumberText text;
    int total = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const numbers::Extended& value : values) {
            numbers::render_number(value, 2, decimals, text);
            total += text.length;
        }
    }
    return total;
}

EMSCRIPTEN_KEEPALIVE int token_class_count_of() { return token_class_count; }
EMSCRIPTEN_KEEPALIVE const char* token_class_name(int c) { return bench::token_classes[c].name; }
EMSCRIPTEN_KEEPALIVE int tokens_in_class(int c) { return static_cast<int>(prepared().tokens[c].size()); }
EMSCRIPTEN_KEEPALIVE const char* class_token(int c, int index) {
    return prepared().tokens[c].text(static_cast<std::size_t>(index));
}

// Converts every token of a class, rounds times; gives how many were
// accepted, each value stored as a double as the program stores it.
EMSCRIPTEN_KEEPALIVE double convert_class(int c, int rounds) {
    const bench::Tokens& tokens = prepared().tokens[c];
    double total = 0;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const numbers::ConvertedNumber converted =
                numbers::text_to_number(reinterpret_cast<const unsigned char*>(tokens.text(i)), tokens.lengths[i]);
            if (converted.accepted) total += 1;
        }
    }
    return total;
}

}  // extern "C"
