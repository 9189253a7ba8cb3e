#include "console/vt/cursor_report.hpp"

#include "streams/control_bytes.hpp"

namespace quorvane::console::terminal {

namespace {

struct ReportScanner {
    const unsigned char* bytes;
    int count;
    int index;

    bool take(unsigned char expected) {
        if (index >= count || bytes[index] != expected) return false;
        ++index;
        return true;
    }

    // At least one digit; the value is capped, a terminal has no such row.
    std::optional<int> take_number() {
        int value = 0;
        const int first = index;
        while (index < count && bytes[index] >= '0' && bytes[index] <= '9') {
            if (value < 100000) value = value * 10 + (bytes[index] - '0');
            ++index;
        }
        if (index == first) return std::nullopt;
        return value;
    }
};

std::optional<CursorReport> report_at(const unsigned char* bytes, int count, int offset) {
    ReportScanner scan{bytes, count, offset};
    if (!scan.take(streams::escape) || !scan.take('[')) return std::nullopt;
    const std::optional<int> row = scan.take_number();
    if (!row || !scan.take(';')) return std::nullopt;
    const std::optional<int> column = scan.take_number();
    if (!column || !scan.take('R')) return std::nullopt;
    return CursorReport{*row, *column, offset, scan.index - offset};
}

}  // namespace

std::optional<CursorReport> find_cursor_report(const unsigned char* bytes, int count) {
    for (int offset = 0; offset < count; ++offset) {
        if (const std::optional<CursorReport> report = report_at(bytes, count, offset)) return report;
    }
    return std::nullopt;
}

}  // namespace quorvane::console::terminal
