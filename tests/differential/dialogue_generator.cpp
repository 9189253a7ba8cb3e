// Whole dialogues for the differential of every build (.ci/differential):
// one run's piped input, many cycles through try-again and at most one stop
// at its end. Run RUN of seed SEED is the same bytes whatever else is asked
// for, so one run can be made again on its own.
//
//   dialogue_generator SEED RUN                  the run's input on standard output
//   dialogue_generator SEED FIRST LAST FOLDER    runs FIRST to LAST as FOLDER/<run>.in
//
// A cycle takes a road (slope-intercept, point-slope with or without the
// walkthrough, or an answer that matches neither), with four coordinates
// drawn from small and long numbers, values at the edges of the double and
// the extended range, subnormals and zeros of either sign, each on a line
// of its own as a person or a script might write it. Every answer to
// try-again goes on, so only the run's ending stops it: the closing lines, a
// malformed number at any prompt of any road, an overflow inside the
// conversion or at the store, a slope or intercept beyond the double range,
// or the end of the input at an answer, a number or the closing Enter.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/draws.hpp"

namespace {

using quorvane::testing_support::Draws;

// Each run's draws depend on the seed and the run's number alone.
std::uint64_t run_seed(std::uint64_t seed, std::uint64_t run) {
    Draws mix(seed ^ (run * 0xD1B54A32D192ED03u));
    return mix.next();
}

constexpr int most_cycles_in_a_run = 120;

// Answers that take each road; the words after the first character are
// skipped with the rest of the line.
constexpr std::string_view slope_intercept_answers[] = {"y", "Y", "yes", "Yes please", "y n"};
constexpr std::string_view point_slope_answers[] = {"p", "P", "point", "Point slope"};
constexpr std::string_view unmatched_form_answers[] = {"", " y", "q", "1", "N", "\t", "Q y", "\xe9"};
constexpr std::string_view walkthrough_answers[] = {"y", "yes", "y n"};
constexpr std::string_view no_walkthrough_answers[] = {"n", "no", "nope"};
constexpr std::string_view unmatched_slope_answers[] = {"Y", "N", "", " n", "x"};
constexpr std::string_view going_on_answers[] = {"y", "Y", "N", "", "yes", " n", "again", "0"};

// Values that a coordinate stores without a stop.
constexpr std::string_view double_edges[] = {
    "1.7976931348623157e308",
    "-1.7976931348623157e308",
    "1.7976931348623158e308",
    "179769313486231570000000000000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000",
    "2.2250738585072014e-308",
    "-2.2250738585072014e-308",
    "2.2250738585072009e-308",
    "2.225073858507201e-308",
    "4.9406564584124654e-324",
    "-4.9e-324",
    "2.4703282292062328e-324",
    "2.4703282292062327e-324",
    "1e-320",
    "-5e-320",
    "1e-310",
    "1e-330",
    "9.99999999999999e35",
    "1e36",
    "-1e36",
    "1e300",
    "-1e300",
    "1e-300",
    "8.98846567431158e307",
    "1.7976931348623157E+308"};
constexpr std::string_view extended_edges[] = {"1e-4951",       "3.6e-4951",        "3.64519953188247460253e-4951",
                                               "1.8e-4951",     "-1e-4940",         "3.36210314311209350626e-4932",
                                               "1e-5000",       "-1e-5000",         "1e-4932",
                                               "0e99999",       "-0e-99999",        "0.000e4933",
                                               "1e-2147483648", "1e-9999999999999", "123456789e-4960"};
constexpr std::string_view zeros[] = {"0", "-0", "+0", "0.0", "-0.000", ".0", "0.", "0e10", "-0E-5", "00000"};
constexpr std::string_view signs[] = {"", "", "-", "+"};

// Malformed numbers, 106 at the check after the read.
constexpr std::string_view malformed[] = {"abc",
                                          "1.2.3",
                                          "--3",
                                          "4x",
                                          "1e",
                                          ".",
                                          "+",
                                          "-",
                                          "1e+",
                                          "1e-",
                                          "0x10",
                                          "1,5",
                                          "inf",
                                          "nan",
                                          "Inf",
                                          "NaN",
                                          "e5",
                                          "5-",
                                          "1e5.5",
                                          "$5",
                                          "12abc",
                                          "+-1",
                                          "1..2",
                                          "\xff",
                                          "1e5e5",
                                          "\x7f"
                                          "1",
                                          "one"};
// Overflows inside the conversion, 205 in the scaling.
constexpr std::string_view conversion_overflows[] = {"1e5000",         "-1e4933",  "1e99999",
                                                     "1e2147483648",   "1e9863",   "0.1e4934",
                                                     "123456789e4925", "1e4933x",  "99999999999999999999e4913",
                                                     "-1e2147483647",  "1.2e4932", "1e99999999999999999999"};
// Values beyond the double range, 205 at the store.
constexpr std::string_view store_overflows[] = {"1e400",
                                                "-1e309",
                                                "1.8e308",
                                                "1e4932",
                                                "1.18973149535723176502e4932",
                                                "1.7976931348623159e308",
                                                "-1.79769313486231581e308",
                                                "3e308"};

std::string digits(Draws& draws, int count) {
    std::string text;
    for (int index = 0; index < count; ++index) text += static_cast<char>('0' + draws.below(10));
    return text;
}

void add_exponent(std::string& text, Draws& draws, int largest) {
    text += draws.one_in(2) ? "e" : "E";
    text += draws.pick(signs);
    text += std::to_string(draws.below(largest + 1));
}

// A value at an edge of a range, or a zero.
std::string edge_value(Draws& draws) {
    const int kind = draws.below(3);
    if (kind == 0) return std::string(draws.pick(double_edges));
    if (kind == 1) return std::string(draws.pick(extended_edges));
    return std::string(draws.pick(zeros));
}

// An ordinary coordinate: its slopes and intercepts with other ordinary
// ones stay far inside the double range. (Each text is built by appending:
// GCC 12 warns falsely of overlapping copies in chains of string additions.)
std::string ordinary_value(Draws& draws) {
    const int kind = 3 + draws.below(13);
    std::string text(draws.pick(signs));
    switch (kind) {
        case 3: {  // a long mantissa, its point anywhere
            const int digit_count = 1 + draws.below(120);
            const int before_point = draws.below(digit_count + 1);
            text += digits(draws, before_point);
            text += ".";
            text += digits(draws, digit_count - before_point);
            if (draws.one_in(2)) add_exponent(text, draws, 40);
            return text;
        }
        case 4:
            text += digits(draws, 1 + draws.below(3));
            add_exponent(text, draws, 30);
            return text;
        case 5:
            text += ".";
            text += digits(draws, 1 + draws.below(6));
            return text;
        case 6:
            text += digits(draws, 1 + draws.below(4));
            text += ".";
            return text;
        case 7: text += digits(draws, 16 + draws.below(8)); return text;
        default:
            text += std::to_string(draws.below(200));
            if (draws.one_in(2)) {
                text += ".";
                text += digits(draws, 1 + draws.below(4));
            }
            return text;
    }
}

class RunInput {
public:
    explicit RunInput(Draws& draws) : draws_(draws) {}

    // A line as a script or a person might end it.
    void line(std::string_view text) {
        text_ += text;
        text_ += draws_.one_in(12) ? "\r\n" : "\n";
    }
    // A number's line: blanks before it, words after it, empty lines first.
    void number_line(std::string_view number) {
        if (draws_.one_in(12)) line("");
        if (draws_.one_in(16)) line(" \t ");
        std::string text;
        if (draws_.one_in(8)) text += draws_.one_in(2) ? "   " : "\t";
        text += number;
        if (draws_.one_in(10)) text += draws_.one_in(2) ? " 34" : "\tand more";
        line(text);
    }
    const std::string& text() const { return text_; }
    void end_without_line_feed(std::string_view text) { text_ += text; }

private:
    Draws& draws_;
    std::string text_;
};

enum class Road { slope_intercept, walkthrough, point_slope, unmatched_slope, unmatched_form };

Road any_road(Draws& draws) {
    const int draw = draws.below(20);
    if (draw < 7) return Road::slope_intercept;
    if (draw < 12) return Road::walkthrough;
    if (draw < 17) return Road::point_slope;
    if (draw < 18) return Road::unmatched_slope;
    return Road::unmatched_form;
}

bool asks_points(Road road) {
    return road == Road::slope_intercept || road == Road::walkthrough || road == Road::point_slope;
}

// The answers that lead to the road's first number prompt (or past it).
void answer_road(RunInput& input, Draws& draws, Road road) {
    switch (road) {
        case Road::slope_intercept: input.line(draws.pick(slope_intercept_answers)); return;
        case Road::walkthrough:
            input.line(draws.pick(point_slope_answers));
            input.line(draws.pick(walkthrough_answers));
            return;
        case Road::point_slope:
            input.line(draws.pick(point_slope_answers));
            input.line(draws.pick(no_walkthrough_answers));
            return;
        case Road::unmatched_slope:
            input.line(draws.pick(point_slope_answers));
            input.line(draws.pick(unmatched_slope_answers));
            return;
        case Road::unmatched_form: input.line(draws.pick(unmatched_form_answers)); return;
    }
}

// Most cycles have ordinary coordinates only; in one of twenty, one of them
// lies at an edge, and a slope or intercept beyond the double range may then
// stop the run early.
void one_cycle(RunInput& input, Draws& draws) {
    const Road road = any_road(draws);
    answer_road(input, draws, road);
    if (asks_points(road)) {
        int at_edge = draws.one_in(20) ? draws.below(4) : -1;
        auto coordinate = [&] { return at_edge-- == 0 ? edge_value(draws) : ordinary_value(draws); };
        // A point typed twice, or a vertical line, now and then.
        const std::string x1 = coordinate();
        const std::string y1 = coordinate();
        const int shape = draws.below(10);
        const std::string x2 = shape <= 1 ? x1 : coordinate();
        const std::string y2 = shape == 0 ? y1 : coordinate();
        for (const std::string* value : {&x1, &y1, &x2, &y2}) input.number_line(*value);
    }
}

// A cycle cut short by a stop at one of its prompts: the prompts before it
// answered, the stopping text at it.
void cycle_stopped_at_prompt(RunInput& input, Draws& draws, std::string_view stopping_text) {
    const Road road = static_cast<Road>(draws.below(3));
    answer_road(input, draws, road);
    const int prompt = draws.below(4);
    for (int before = 0; before < prompt; ++before) input.number_line(ordinary_value(draws));
    input.number_line(stopping_text);
}

// A slope or intercept beyond the double range, from values that store.
constexpr std::string_view arithmetic_overflows[][4] = {
    {"0", "-1e300", "1e-300", "1e300"},
    {"1e-300", "1e300", "0", "-1e300"},
    {"-1.7976931348623157e308", "1.7976931348623157e308", "1.7976931348623157e308", "-1.7976931348623157e308"},
    {"1e10", "0", "10000000001", "1e300"},
    {"0", "0", "4.9e-324", "1e300"},
};

void ending(RunInput& input, Draws& draws) {
    switch (draws.below(20)) {
        case 0:
        case 1:  // the closing lines: no stop
            one_cycle(input, draws);
            input.line(draws.one_in(2) ? "n" : "no more");
            input.line(draws.one_in(2) ? "" : "bye");
            return;
        case 2:
        case 3:
        case 4:
        case 5:
        case 6: cycle_stopped_at_prompt(input, draws, draws.pick(malformed)); return;
        case 7:
        case 8:
        case 9:
        case 10: cycle_stopped_at_prompt(input, draws, draws.pick(conversion_overflows)); return;
        case 11:
        case 12:
        case 13: cycle_stopped_at_prompt(input, draws, draws.pick(store_overflows)); return;
        case 14:
        case 15: {
            const auto& values = arithmetic_overflows[draws.below(std::size(arithmetic_overflows))];
            const Road road = static_cast<Road>(draws.below(3));
            answer_road(input, draws, road);
            for (std::string_view value : values) input.number_line(value);
            return;
        }
        case 16: return;  // the end of the input at the form answer
        case 17:          // the end of the input at a number
        {
            const Road road = static_cast<Road>(draws.below(3));
            answer_road(input, draws, road);
            for (int before = draws.below(4); before > 0; --before) input.number_line(ordinary_value(draws));
            return;
        }
        case 18:  // the end before the closing Enter
            one_cycle(input, draws);
            input.line("n");
            return;
        default:  // the end inside a number's line
        {
            answer_road(input, draws, Road::slope_intercept);
            for (int before = 0; before < 3; ++before) input.number_line(ordinary_value(draws));
            input.end_without_line_feed(ordinary_value(draws));
            return;
        }
    }
}

std::string run_input(std::uint64_t seed, std::uint64_t run) {
    Draws draws(run_seed(seed, run));
    RunInput input(draws);
    for (int cycles = draws.below(most_cycles_in_a_run + 1); cycles > 0; --cycles) {
        one_cycle(input, draws);
        input.line(draws.pick(going_on_answers));
    }
    ending(input, draws);
    return input.text();
}

bool write_file(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

bool read_number(const char* text, std::uint64_t& number) {
    char* end = nullptr;
    number = std::strtoull(text, &end, 10);
    return *text != '\0' && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 0, first = 0, last = 0;
    if (argc == 3 && read_number(argv[1], seed) && read_number(argv[2], first)) {
        const std::string input = run_input(seed, first);
        return std::fwrite(input.data(), 1, input.size(), stdout) == input.size() ? 0 : 1;
    }
    if (argc == 5 && read_number(argv[1], seed) && read_number(argv[2], first) && read_number(argv[3], last)) {
        for (std::uint64_t run = first; run <= last; ++run) {
            const std::string path = std::string(argv[4]) + "/" + std::to_string(run) + ".in";
            if (!write_file(path, run_input(seed, run))) {
                std::fprintf(stderr, "dialogue_generator: cannot write %s\n", path.c_str());
                return 1;
            }
        }
        return 0;
    }
    std::fprintf(stderr, "usage: dialogue_generator SEED RUN\n       dialogue_generator SEED FIRST LAST FOLDER\n");
    return 2;
}
