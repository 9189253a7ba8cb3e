/*
 * Checks how the locale variables decide whether the terminal's characters are UTF-8. The first of
 * LC_ALL, LC_CTYPE and LANG that is set and not empty decides, and an empty string counts as
 * unset.
 */
#include "console/posix/locale_character_set.hpp"

#include <gtest/gtest.h>

namespace quorvane::console::terminal {
namespace {

TEST(LocaleCharacterSet, TheFirstSetVariableDecides) {
    struct Case {
        const char* lc_all;
        const char* lc_ctype;
        const char* lang;
        bool utf8;
    };
    // The codeset after the dot matches UTF-8 in either case and with or without the hyphen, even
    // with an @ modifier after it; UTF-16 does not count.
    const Case cases[] = {
        {nullptr, nullptr, "en_US.UTF-8", true},  {nullptr, nullptr, "C.utf8", true},
        {nullptr, "de_DE.UTF-8@euro", "C", true}, {"", "", "fr_FR.utf-8", true},
        {"C", nullptr, "en_US.UTF-8", false},     {nullptr, "en_US.ISO-8859-1", "en_US.UTF-8", false},
        {nullptr, nullptr, "POSIX", false},       {nullptr, nullptr, "en_US.UTF-16", false},
        {nullptr, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(names_utf8_locale(c.lc_all, c.lc_ctype, c.lang), c.utf8)
            << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_ctype ? c.lc_ctype : "-") << " " << (c.lang ? c.lang : "-");
    }
}

// A locale with no codeset, such as C, POSIX or one with only a modifier, names no other set.
// C.UTF-8 in LC_CTYPE hides the ISO-8859-1 of LANG.
TEST(LocaleCharacterSet, OnlyANamedCharacterSetOtherThanUtf8CountsAgainstUtf8) {
    EXPECT_FALSE(names_other_character_set(nullptr, nullptr, "C"));
    EXPECT_FALSE(names_other_character_set(nullptr, nullptr, "POSIX"));
    EXPECT_FALSE(names_other_character_set(nullptr, nullptr, nullptr));
    EXPECT_FALSE(names_other_character_set(nullptr, nullptr, "de_DE@euro"));
    EXPECT_FALSE(names_other_character_set(nullptr, "C.UTF-8", "en_US.ISO-8859-1"));
    EXPECT_TRUE(names_other_character_set(nullptr, nullptr, "en_US.ISO-8859-1"));
    EXPECT_TRUE(names_other_character_set("ru_RU.KOI8-R", nullptr, "C.UTF-8"));
}

}  // namespace
}  // namespace quorvane::console::terminal
