#pragma once

#include <string>
#include <string_view>
#include <vector>

// Takes a run's output apart into what came before the run-time error
// report and the report's own pieces.

namespace quorvane::testing_support {

struct ReportShape {
    bool found = false;  // the output ends with a well-formed report
    std::string before;  // everything written before the report
    int number = 0;
    std::string location;  // the eight digits of the first two lines
    std::vector<std::string> backtrace;
};

namespace report_parsing {

inline bool take(std::string_view& rest, std::string_view expected) {
    if (rest.substr(0, expected.size()) != expected) return false;
    rest.remove_prefix(expected.size());
    return true;
}

// Eight upper-case hexadecimal digits.
inline bool take_location(std::string_view& rest, std::string& digits) {
    if (rest.size() < 8) return false;
    for (const char digit : rest.substr(0, 8)) {
        if (!((digit >= '0' && digit <= '9') || (digit >= 'A' && digit <= 'F'))) return false;
    }
    digits.assign(rest.substr(0, 8));
    rest.remove_prefix(8);
    return true;
}

// Decimal digits without a leading zero.
inline bool take_number(std::string_view& rest, int& number) {
    if (rest.empty() || rest[0] < '1' || rest[0] > '9') return false;
    number = 0;
    while (!rest.empty() && rest[0] >= '0' && rest[0] <= '9') {
        number = number * 10 + (rest[0] - '0');
        rest.remove_prefix(1);
    }
    return true;
}

}  // namespace report_parsing

inline ReportShape report_shape(const std::string& output) {
    using namespace report_parsing;
    ReportShape shape;
    const std::size_t start = output.rfind("Runtime error ");
    if (start == std::string::npos) return shape;
    std::string_view rest = std::string_view(output).substr(start);
    std::string repeated;
    if (!take(rest, "Runtime error ") || !take_number(rest, shape.number) || !take(rest, " at $") ||
        !take_location(rest, shape.location) || !take(rest, "\r\n  $") || !take_location(rest, repeated) ||
        repeated != shape.location || !take(rest, "\r\n")) {
        return shape;
    }
    std::string frame;
    while (take(rest, "  $")) {
        if (!take_location(rest, frame) || !take(rest, "\r\n")) return shape;
        shape.backtrace.push_back(frame);
    }
    shape.found = rest == "\r\n";
    shape.before = output.substr(0, start);
    return shape;
}

}  // namespace quorvane::testing_support
