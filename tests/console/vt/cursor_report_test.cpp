#include "console/vt/cursor_report.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::console::terminal {
namespace {

std::optional<CursorReport> report_in(const std::string& bytes) {
    return find_cursor_report(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

TEST(CursorReport, IsFoundAmongTypedKeys) {
    const std::optional<CursorReport> report = report_in("y\x1b[A\x1b[12;5R\r");
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->row, 12);
    EXPECT_EQ(report->column, 5);
    EXPECT_EQ(report->offset, 4);
    EXPECT_EQ(report->length, 7);
}

TEST(CursorReport, OnlyAWholeReportCounts) {
    for (const char* bytes : {"\x1b[12;5", "\x1b[12R", "\x1b[;5R", "\x1b[1;2D", "12;5R"}) {
        EXPECT_FALSE(report_in(bytes).has_value()) << bytes;
    }
}

}  // namespace
}  // namespace quorvane::console::terminal
