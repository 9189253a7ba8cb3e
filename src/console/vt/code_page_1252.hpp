#pragma once

#include <optional>

namespace quorvane::console::terminal {

// The 8-bit character set of the program's bytes 128 to 255.

// The Unicode character a byte stands for; nothing for the five bytes the
// set leaves undefined (129, 141, 143, 144, 157). Bytes below 128 are ASCII.
std::optional<char32_t> character_of_byte(unsigned char byte);

// The byte the Windows console gives for a typed Unicode character in this
// set: its own byte, or the system's nearest one (best fit); nothing when the
// console has none and would give its default character.
std::optional<unsigned char> byte_of_character(char32_t character);

}  // namespace quorvane::console::terminal
