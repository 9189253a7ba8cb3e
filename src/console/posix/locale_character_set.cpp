/*
 * Decides from the locale environment strings whether the character set is UTF-8, another one, or
 * not named at all. The first set value of LC_ALL, LC_CTYPE and LANG is picked, and then the text
 * after its first dot is examined. Both public checks use that same pick and spelling match, so
 * "C" or "en_US" counts as neither UTF-8 nor another set.
 */
#include "console/posix/locale_character_set.hpp"

#include <cstdlib>
#include <initializer_list>

namespace quorvane::console::terminal {

namespace {

// An empty value counts as unset, so with LC_ALL="" the choice falls through to LC_CTYPE.
bool is_set(const char* value) { return value != nullptr && value[0] != '\0'; }

// The first of the three that is set decides.
const char* deciding_locale(const char* lc_all, const char* lc_ctype, const char* lang) {
    for (const char* value : {lc_all, lc_ctype, lang}) {
        if (is_set(value)) return value;
    }
    return nullptr;
}

bool names_character_set(const char* locale) {
    const char* dot = locale;
    while (*dot != '\0' && *dot != '.') ++dot;
    // "en_US." and "de_DE.@euro" have nothing between the dot and the end or the modifier, so they
    // name no character set.
    return *dot == '.' && dot[1] != '\0' && dot[1] != '@';
}

char lower_case(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

// The character set is the part after the dot, up to an @modifier; "UTF-8"
// and "utf8" are both spelt in use, in either case.
bool charset_is_utf8(const char* locale) {
    const char* dot = locale;
    while (*dot != '\0' && *dot != '.') ++dot;
    if (*dot == '\0') return false;
    const char* letter = dot + 1;
    const char* const expected = "utf8";
    int matched = 0;
    // Hyphens are skipped and letters lowered, so "UTF-8" and "utf8" match, "utf16" fails at its
    // '1', and "utf8x" fails once "utf8" is used up.
    for (; *letter != '\0' && *letter != '@'; ++letter) {
        if (*letter == '-') continue;
        if (expected[matched] == '\0' || lower_case(*letter) != expected[matched]) return false;
        ++matched;
    }
    return expected[matched] == '\0';
}

}  // namespace

bool names_utf8_locale(const char* lc_all, const char* lc_ctype, const char* lang) {
    const char* locale = deciding_locale(lc_all, lc_ctype, lang);
    return locale != nullptr && charset_is_utf8(locale);
}

bool names_other_character_set(const char* lc_all, const char* lc_ctype, const char* lang) {
    const char* locale = deciding_locale(lc_all, lc_ctype, lang);
    return locale != nullptr && names_character_set(locale) && !charset_is_utf8(locale);
}

bool locale_names_other_character_set() {
    return names_other_character_set(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
}

}  // namespace quorvane::console::terminal
