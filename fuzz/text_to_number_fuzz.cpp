// The text-to-number conversion on arbitrary bytes. Besides not crashing it
// must accept exactly the typed-number form, give 0 for what it refuses,
// and give a finite value for what it accepts unless it reported overflow.

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "numbers/text_to_number.hpp"

namespace {

// The form as a state machine of its own, written apart from the
// conversion's scanner so that a fault in one is not copied into the other:
//   blanks* sign? ( digits+ ( '.' digits* )? | '.' digits+ ) ( [Ee] sign? digits+ )?
// The leading spaces and tabs are there because the conversion takes them,
// although a token collected by the number read never has any.
enum class FormState { lead, sign, whole, point_first, point_after, fraction, mark, exponent_sign, exponent };

bool is_digit(unsigned char byte) { return byte >= '0' && byte <= '9'; }
bool is_sign(unsigned char byte) { return byte == '+' || byte == '-'; }

bool next_state(FormState state, unsigned char byte, FormState& next) {
    const bool digit = is_digit(byte);
    switch (state) {
        case FormState::lead:
            if (byte == ' ' || byte == '\t') return next = FormState::lead, true;
            if (is_sign(byte)) return next = FormState::sign, true;
            [[fallthrough]];
        case FormState::sign:
            if (digit) return next = FormState::whole, true;
            if (byte == '.') return next = FormState::point_first, true;
            return false;
        case FormState::whole:
            if (digit) return next = FormState::whole, true;
            if (byte == '.') return next = FormState::point_after, true;
            if (byte == 'e' || byte == 'E') return next = FormState::mark, true;
            return false;
        case FormState::point_first:
            if (digit) return next = FormState::fraction, true;
            return false;
        case FormState::point_after:
        case FormState::fraction:
            if (digit) return next = FormState::fraction, true;
            if (byte == 'e' || byte == 'E') return next = FormState::mark, true;
            return false;
        case FormState::mark:
            if (is_sign(byte)) return next = FormState::exponent_sign, true;
            [[fallthrough]];
        case FormState::exponent_sign:
        case FormState::exponent:
            if (digit) return next = FormState::exponent, true;
            return false;
    }
    return false;
}

bool has_number_form(const unsigned char* text, std::size_t length) {
    FormState state = FormState::lead;
    for (std::size_t i = 0; i < length; ++i) {
        if (!next_state(state, text[i], state)) return false;
    }
    return state == FormState::whole || state == FormState::point_after || state == FormState::fraction ||
           state == FormState::exponent;
}

bool begins_with_minus(const unsigned char* text, std::size_t length) {
    std::size_t i = 0;
    while (i < length && (text[i] == ' ' || text[i] == '\t')) ++i;
    return i < length && text[i] == '-';
}

// A sign and at most 18 digits, nothing else: such a whole number fits in 64
// bits and in the 64-bit significand, so its conversion must be exact.
bool short_whole_number(const unsigned char* text, std::size_t length, std::uint64_t& value) {
    std::size_t i = 0;
    if (i < length && is_sign(text[i])) ++i;
    if (i == length || length - i > 18) return false;
    value = 0;
    for (; i < length; ++i) {
        if (!is_digit(text[i])) return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

void check(bool property) {
    if (!property) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A token holds at most 255 bytes.
    if (size > 255) return -1;

    std::feclearexcept(FE_ALL_EXCEPT);
    const auto converted = quorvane::numbers::text_to_number(data, static_cast<int>(size));
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);

    // Scaling by powers of ten can overflow or underflow, never divide by
    // zero nor be invalid, accepted text or not.
    check((raised & (FE_INVALID | FE_DIVBYZERO)) == 0);

    check(converted.accepted == has_number_form(data, size));
    if (!converted.accepted) {
        check(converted.value == 0.0L);
        return 0;
    }
    check(std::isfinite(converted.value) || (raised & FE_OVERFLOW) != 0);
    // The sign goes on before the scaling, so even a zero or an overflow
    // keeps the sign that was typed.
    check(std::signbit(converted.value) == begins_with_minus(data, size));

    std::uint64_t whole = 0;
    if (short_whole_number(data, size, whole)) {
        const long double magnitude = static_cast<long double>(whole);
        check(converted.value == (begins_with_minus(data, size) ? -magnitude : magnitude));
    }
    return 0;
}
