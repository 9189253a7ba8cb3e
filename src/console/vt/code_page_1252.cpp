#include "console/vt/code_page_1252.hpp"

namespace quorvane::console::terminal {

namespace {

constexpr char32_t undefined = 0;

// Bytes 128 to 159; from 160 on a byte stands for the character of its own
// number (the Latin-1 range).
constexpr char32_t upper_control_range[32] = {
    0x20AC, undefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, undefined, 0x017D, undefined,
    undefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, undefined, 0x017E, 0x0178,
};

constexpr unsigned first_special_byte = 128;
constexpr unsigned first_latin1_byte = 160;

}  // namespace

std::optional<char32_t> character_of_byte(unsigned char byte) {
    if (byte < first_special_byte || byte >= first_latin1_byte) return byte;
    const char32_t character = upper_control_range[byte - first_special_byte];
    if (character == undefined) return std::nullopt;
    return character;
}

std::optional<unsigned char> byte_of_character(char32_t character) {
    if (character < first_special_byte) return static_cast<unsigned char>(character);
    if (character >= first_latin1_byte && character <= 0xFF) return static_cast<unsigned char>(character);
    for (unsigned index = 0; index < 32; ++index) {
        if (upper_control_range[index] == character) {
            return static_cast<unsigned char>(first_special_byte + index);
        }
    }
    return std::nullopt;
}

}  // namespace quorvane::console::terminal
