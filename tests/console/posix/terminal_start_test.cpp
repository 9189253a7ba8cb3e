#include <gtest/gtest.h>

#include <string>

#include "console/posix/locale_character_set.hpp"
#include "console/posix/terminal_type.hpp"
#include "console/vt/cursor_report.hpp"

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

TEST(LocaleCharacterSet, TheFirstSetVariableDecides) {
    struct Case {
        const char* lc_all;
        const char* lc_ctype;
        const char* lang;
        bool utf8;
    };
    const Case cases[] = {
        {nullptr, nullptr, "en_US.UTF-8", true},
        {nullptr, nullptr, "C.utf8", true},
        {nullptr, "de_DE.UTF-8@euro", "C", true},
        {"", "", "fr_FR.utf-8", true},
        {"C", nullptr, "en_US.UTF-8", false},
        {nullptr, "en_US.ISO-8859-1", "en_US.UTF-8", false},
        {nullptr, nullptr, "POSIX", false},
        {nullptr, nullptr, "en_US.UTF-16", false},
        {nullptr, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(names_utf8_locale(c.lc_all, c.lc_ctype, c.lang), c.utf8)
            << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_ctype ? c.lc_ctype : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST(LocaleCharacterSet, OnlyANamedCharacterSetOtherThanUtf8CountsAgainstUtf8) {
    EXPECT_FALSE(names_other_character_set(nullptr, nullptr, "C"));
    EXPECT_FALSE(names_other_character_set(nullptr, nullptr, "POSIX"));
    EXPECT_FALSE(names_other_character_set(nullptr, nullptr, nullptr));
    EXPECT_FALSE(names_other_character_set(nullptr, nullptr, "de_DE@euro"));
    EXPECT_FALSE(names_other_character_set(nullptr, "C.UTF-8", "en_US.ISO-8859-1"));
    EXPECT_TRUE(names_other_character_set(nullptr, nullptr, "en_US.ISO-8859-1"));
    EXPECT_TRUE(names_other_character_set("ru_RU.KOI8-R", nullptr, "C.UTF-8"));
}

TEST(TerminalType, DumbEmacsAndCons25AreNotDrivenWithCursorControl) {
    for (const char* type : {"dumb", "emacs", "cons25"}) EXPECT_FALSE(follows_cursor_control(type)) << type;
    for (const char* type : {"xterm-256color", "screen", "linux", "dumber", ""}) EXPECT_TRUE(follows_cursor_control(type)) << type;
    EXPECT_TRUE(follows_cursor_control(nullptr));
}

}  // namespace
}  // namespace quorvane::console::terminal
