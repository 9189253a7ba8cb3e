#pragma once

// The bytes a terminal sends for the keys the tests press: the cursor keys
// in their CSI form, and End also in the SS3 form of a keypad in
// application mode, since terminals send either.

namespace quorvane::testing_support::terminal_keys {

inline constexpr const char* left = "\x1b[D";
inline constexpr const char* right = "\x1b[C";
inline constexpr const char* home = "\x1b[H";
inline constexpr const char* end = "\x1b[F";
inline constexpr const char* end_in_application_mode = "\x1bOF";
inline constexpr const char* up = "\x1b[A";

}  // namespace quorvane::testing_support::terminal_keys
