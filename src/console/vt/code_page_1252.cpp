#include "console/vt/code_page_1252.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace quorvane::console::terminal {

namespace {

constexpr char32_t undefined = 0;

// Bytes 128 to 159; from 160 on a byte stands for the character of its own
// number (the Latin-1 range).
// clang-format off: laid out as a table
constexpr char32_t upper_control_range[32] = {
    0x20AC, undefined, 0x201A,    0x0192, 0x201E,    0x2026,    0x2020, 0x2021,    0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152,    undefined, 0x017D, undefined, undefined, 0x2018, 0x2019,    0x201C, 0x201D, 0x2022,
    0x2013, 0x2014,    0x02DC,    0x2122, 0x0161,    0x203A,    0x0153, undefined, 0x017E, 0x0178,
};
// clang-format on

constexpr unsigned first_special_byte = 128;
constexpr unsigned first_latin1_byte = 160;

// A character typed is turned into a byte exactly as the Windows console
// turns it, so the same keys give the same bytes on every console: the
// page's own characters, and the system's best fit for the others (a
// typographic minus is '-', a fullwidth 3 is '3'). The table is that
// conversion taken from the system itself, character by character.
struct CharacterByte {
    std::uint16_t character;
    std::uint8_t byte;
};

constexpr CharacterByte windows_console_bytes[] = {
#include "console/vt/code_page_1252_table.inc"
};

static_assert(std::is_sorted(std::begin(windows_console_bytes), std::end(windows_console_bytes),
                             [](CharacterByte a, CharacterByte b) { return a.character < b.character; }),
              "the table is searched by halves");

}  // namespace

std::optional<char32_t> character_of_byte(unsigned char byte) {
    if (byte < first_special_byte || byte >= first_latin1_byte) return byte;
    const char32_t character = upper_control_range[byte - first_special_byte];
    if (character == undefined) return std::nullopt;
    return character;
}

std::optional<unsigned char> byte_of_character(char32_t character) {
    if (character < first_special_byte) return static_cast<unsigned char>(character);
    const auto found = std::lower_bound(std::begin(windows_console_bytes), std::end(windows_console_bytes), character,
                                        [](CharacterByte entry, char32_t wanted) { return entry.character < wanted; });
    if (found == std::end(windows_console_bytes) || found->character != character) return std::nullopt;
    return found->byte;
}

}  // namespace quorvane::console::terminal
