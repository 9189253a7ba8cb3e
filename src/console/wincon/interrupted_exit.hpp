#pragma once

#include <cstdint>

namespace quorvane::console::windows {

// The exit code of a console program that Ctrl+C or Ctrl+Break ended: the
// console binding ends the run with it, and a fault handler that meets it
// as an exception code knows the system's own handler ended the process.
inline constexpr std::uint32_t interrupted_exit_code = 0xC000013A;

}  // namespace quorvane::console::windows
