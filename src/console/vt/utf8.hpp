#pragma once

namespace quorvane::console::terminal {

// Writes the UTF-8 form of a character below U+10000 (all the display ever
// needs) and gives its length, 1 to 3 bytes.
int encode_utf8(char32_t character, char* bytes);

// The number of continuation bytes a lead byte announces, or -1 for a byte
// that cannot begin a character (a stray continuation byte, or one of the
// bytes no well-formed text holds: 192, 193, 245 to 255).
int continuation_count(unsigned char lead);

// True for the bytes 128 to 191 that continue a character.
constexpr bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The smallest character each length may carry: anything below is an
// overlong form and stands for nothing.
constexpr char32_t smallest_of_length(int continuation_bytes) {
    constexpr char32_t smallest[4] = {0, 0x80, 0x800, 0x10000};
    return smallest[continuation_bytes];
}

}  // namespace quorvane::console::terminal
