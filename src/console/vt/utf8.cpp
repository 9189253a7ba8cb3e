/*
 * Encodes characters below U+10000 and classifies lead bytes. For example, 0xE2 announces 2
 * continuation bytes.
 */
#include "console/vt/utf8.hpp"

namespace quorvane::console::terminal {

int encode_utf8(char32_t character, char* bytes) {
    if (character < 0x80) {
        bytes[0] = static_cast<char>(character);
        return 1;
    }
    // Anything from 0x800 upward takes three bytes, so characters of four bytes cannot be written.
    if (character < 0x800) {
        bytes[0] = static_cast<char>(0xC0 | (character >> 6));
        bytes[1] = static_cast<char>(0x80 | (character & 0x3F));
        return 2;
    }
    bytes[0] = static_cast<char>(0xE0 | (character >> 12));
    bytes[1] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | (character & 0x3F));
    return 3;
}

int continuation_count(unsigned char lead) {
    if (lead < 0x80) return 0;
    // 0xC0 and 0xC1 are left out because they could only give overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
}

}  // namespace quorvane::console::terminal
