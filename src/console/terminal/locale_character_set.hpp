#pragma once

namespace quorvane::console::terminal {

// True when the locale's character set is UTF-8. The locale is the first of
// LC_ALL, LC_CTYPE and LANG that is set and not empty; each argument is one
// of them, or null when it is not set.
bool names_utf8_locale(const char* lc_all, const char* lc_ctype, const char* lang);

// The same for the process's own environment.
bool locale_is_utf8();

}  // namespace quorvane::console::terminal
