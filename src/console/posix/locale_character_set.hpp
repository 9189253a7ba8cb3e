#pragma once

namespace quorvane::console::terminal {

// True when the locale's character set is UTF-8. The locale is the first of
// LC_ALL, LC_CTYPE and LANG that is set and not empty; each argument is one
// of them, or null when it is not set.
bool names_utf8_locale(const char* lc_all, const char* lc_ctype, const char* lang);

// True when the locale names a character set other than UTF-8. C and POSIX,
// a locale without a character set after a dot, and no locale at all name
// none.
bool names_other_character_set(const char* lc_all, const char* lc_ctype, const char* lang);

// The same for the process's own environment.
bool locale_names_other_character_set();

}  // namespace quorvane::console::terminal
