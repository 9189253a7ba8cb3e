#pragma once

#include <regex>
#include <string>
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

inline ReportShape report_shape(const std::string& output) {
    static const std::regex report(
        "Runtime error ([1-9][0-9]*) at \\$([0-9A-F]{8})\r\n"
        "  \\$\\2\r\n"
        "((?:  \\$[0-9A-F]{8}\r\n)*)"
        "\r\n$");
    static const std::regex backtrace_line("  \\$([0-9A-F]{8})\r\n");
    ReportShape shape;
    std::smatch match;
    if (!std::regex_search(output, match, report)) return shape;
    shape.found = true;
    shape.before = match.prefix().str();
    shape.number = std::stoi(match[1].str());
    shape.location = match[2].str();
    const std::string lines = match[3].str();
    for (std::sregex_iterator line(lines.begin(), lines.end(), backtrace_line), end; line != end; ++line) {
        shape.backtrace.push_back((*line)[1].str());
    }
    return shape;
}

}  // namespace quorvane::testing_support
