#include "console/vt/key_decoder.hpp"

#include "console/vt/code_page_1252.hpp"
#include "console/vt/utf8.hpp"
#include "streams/control_bytes.hpp"

namespace quorvane::console::terminal {

namespace {

// The key names are the line editor's.
using namespace line_editing;

constexpr unsigned char control_sequence_introducer = '[';
constexpr unsigned char single_shift_three = 'O';
constexpr unsigned char missing_character = '?';

// What one step of the grammar made of the bytes it consumed. The end of
// the input inside a sequence ends the sequence like a pause; the next key
// then finds the end.
enum class Outcome { key, skipped };

struct Decoded {
    Outcome outcome;
    KeyCode key;
};

constexpr Decoded key_of(KeyCode key) { return {Outcome::key, key}; }
constexpr Decoded skipped{Outcome::skipped, {}};

bool is_parameter(unsigned char byte) { return byte >= 0x30 && byte <= 0x3F; }
bool is_intermediate(unsigned char byte) { return byte >= 0x20 && byte <= 0x2F; }
bool is_final(unsigned char byte) { return byte >= 0x40 && byte <= 0x7E; }

// The parameter bytes of one sequence, as far as the keys need them: the
// first two numbers. Private markers (< = > ?) and intermediate bytes only
// come with sequences that are no key of line entry.
struct Parameters {
    int numbers[2] = {0, 0};
    int count = 0;  // index of the number being read; 2 past the second
    bool foreign = false;

    void take(unsigned char byte) {
        if (byte >= '0' && byte <= '9') {
            if (count < 2 && numbers[count] < 10000) numbers[count] = numbers[count] * 10 + (byte - '0');
        } else if (byte == ';') {
            if (count < 2) ++count;
        } else {
            foreign = true;
        }
    }
    int key_number() const { return numbers[0]; }
    // Modifier 1 is none, 2 is Shift; 3 and up add Alt, Ctrl or Meta. The
    // modifier is the second number; in the older form without a ';' it is
    // the only one, except where that number names the key (CSI n ~).
    bool plain_or_shifted(bool first_number_names_key) const {
        if (count > 0) return numbers[1] <= 2;
        return first_number_names_key || numbers[0] <= 2;
    }
};

// Reads parameter and intermediate bytes up to the final byte. Gives the
// final byte, or nothing when a pause or a foreign byte ends the sequence
// first (the foreign byte is put back).
std::optional<unsigned char> read_to_final(ByteSource& source, Parameters& parameters) {
    for (;;) {
        const std::optional<unsigned char> byte = source.take_soon();
        if (!byte) return std::nullopt;
        if (is_final(*byte)) return byte;
        if (is_parameter(*byte)) {
            parameters.take(*byte);
        } else if (is_intermediate(*byte)) {
            parameters.foreign = true;
        } else {
            source.put_back(*byte);
            return std::nullopt;
        }
    }
}

// The key a cursor-key final byte (CSI or SS3) stands for.
Decoded cursor_key(unsigned char final_byte) {
    switch (final_byte) {
        case 'D': return key_of(special_key(scan_left));
        case 'C': return key_of(special_key(scan_right));
        case 'H': return key_of(special_key(scan_home));
        case 'F': return key_of(special_key(scan_end));
        default: return skipped;
    }
}

// The editing keys of the form CSI number ~.
Decoded tilde_key(int number) {
    switch (number) {
        case 1:
        case 7: return key_of(special_key(scan_home));
        case 4:
        case 8: return key_of(special_key(scan_end));
        default: return skipped;
    }
}

Decoded control_sequence(ByteSource& source) {
    Parameters parameters;
    const std::optional<unsigned char> first = source.take_soon();
    if (!first) return skipped;
    // The Linux console's F1 to F5 are CSI [ and one letter.
    if (*first == '[') {
        source.take_soon();
        return skipped;
    }
    source.put_back(*first);
    const std::optional<unsigned char> final_byte = read_to_final(source, parameters);
    if (!final_byte || parameters.foreign) return skipped;
    const bool tilde_form = *final_byte == '~';
    if (!parameters.plain_or_shifted(tilde_form)) return skipped;
    if (tilde_form) return tilde_key(parameters.key_number());
    return cursor_key(*final_byte);
}

// The numeric keypad in application mode: SS3 M is its Enter, SS3 j to n
// are * + , - . and SS3 p to y the digits 0 to 9. Its slash is the special
// key the console reports for it.
std::optional<Decoded> keypad_key(unsigned char final_byte) {
    if (final_byte == 'M') return key_of(typed(key_enter));
    if (final_byte == 'o') return key_of(special_key(scan_keypad_slash));
    if (final_byte >= 'j' && final_byte <= 'n')
        return key_of(typed(static_cast<unsigned char>('*' + (final_byte - 'j'))));
    if (final_byte >= 'p' && final_byte <= 'y')
        return key_of(typed(static_cast<unsigned char>('0' + (final_byte - 'p'))));
    return std::nullopt;
}

Decoded single_shift_sequence(ByteSource& source) {
    Parameters parameters;
    const std::optional<unsigned char> final_byte = read_to_final(source, parameters);
    if (!final_byte || parameters.foreign || !parameters.plain_or_shifted(false)) return skipped;
    if (const std::optional<Decoded> keypad = keypad_key(*final_byte)) return *keypad;
    return cursor_key(*final_byte);
}

// The rest of a character of two or more bytes. A pause or a byte that does
// not continue it ends the character unread (that byte begins the next key).
Decoded multibyte_character(ByteSource& source, unsigned char lead) {
    const int continuation_bytes = continuation_count(lead);
    if (continuation_bytes < 0) return skipped;
    char32_t character = lead & (0x3F >> continuation_bytes);
    for (int taken = 0; taken < continuation_bytes; ++taken) {
        const std::optional<unsigned char> byte = source.take_soon();
        if (!byte) return skipped;
        if (!is_continuation(*byte)) {
            source.put_back(*byte);
            return skipped;
        }
        character = (character << 6) | (*byte & 0x3F);
    }
    if (character < smallest_of_length(continuation_bytes)) return skipped;
    // A character the console has no byte for still stands where it was typed, as
    // the Windows console delivers it: dropping it would change the text.
    const std::optional<unsigned char> byte = byte_of_character(character);
    return key_of(typed(byte ? *byte : missing_character));
}

// Alt applies to one key. A key that follows Alt is decoded without a
// second Alt of its own (a further ESC that does not begin a sequence is
// put back), so a run of ESC bytes never nests.
enum class AltPrefix { allowed, taken };

Decoded key_from(ByteSource& source, unsigned char first, bool utf8_terminal, AltPrefix alt);

Decoded escaped(ByteSource& source, bool utf8_terminal, AltPrefix alt) {
    const std::optional<unsigned char> next = source.take_soon();
    if (!next) return key_of(typed(key_escape));
    if (*next == control_sequence_introducer) return control_sequence(source);
    if (*next == single_shift_three) return single_shift_sequence(source);
    if (alt == AltPrefix::taken) {
        source.put_back(*next);
        return skipped;
    }
    // Alt with a key: the key is consumed whole and means nothing here.
    key_from(source, *next, utf8_terminal, AltPrefix::taken);
    return skipped;
}

// A terminal that sends CR LF for Enter sends both at once: a LF already
// there after the CR is part of the same Enter.
Decoded carriage_return(ByteSource& source) {
    if (const std::optional<unsigned char> next = source.take_ready(); next && *next != streams::line_feed) {
        source.put_back(*next);
    }
    return key_of(typed(key_enter));
}

Decoded key_from(ByteSource& source, unsigned char first, bool utf8_terminal, AltPrefix alt) {
    switch (first) {
        case streams::escape: return escaped(source, utf8_terminal, alt);
        case streams::carriage_return: return carriage_return(source);
        case streams::line_feed: return key_of(typed(key_enter));
        case streams::delete_byte: return key_of(typed(key_backspace));
        case streams::null_byte: return skipped;
        default: break;
    }
    if (first >= 0x80 && utf8_terminal) return multibyte_character(source, first);
    return key_of(typed(first));
}

}  // namespace

std::optional<KeyCode> decode_key(ByteSource& source, bool utf8_terminal) {
    for (;;) {
        const std::optional<unsigned char> first = source.take();
        if (!first) return std::nullopt;
        const Decoded decoded = key_from(source, *first, utf8_terminal, AltPrefix::allowed);
        if (decoded.outcome == Outcome::key) return decoded.key;
    }
}

}  // namespace quorvane::console::terminal
