// The rendering on finite doubles and on extended differences of two
// doubles, at decimals 0 to 15 and field widths 0 to 255. It must raise no
// floating-point fault, keep to 255 characters, pad only with blanks in
// front, write the sign of the value, and give a text that reads back (with
// the program's own conversion) to within one unit of its last decimal or of
// its 15th significant digit, whichever is larger.

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "numbers/number_rendering.hpp"
#include "numbers/text_to_number.hpp"

namespace {

using quorvane::numbers::NumberText;

void check(bool property) {
    if (!property) __builtin_trap();
}

bool is_digit(char character) { return character >= '0' && character <= '9'; }

std::size_t digit_run(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && is_digit(text[end])) ++end;
    return end - from;
}

// Fixed point: an optional minus, at least one integer digit, and with
// decimals a point and exactly that many digits.
bool has_fixed_point_form(std::string_view text, int decimals, bool negative) {
    std::size_t at = negative ? 1 : 0;
    if (negative && (text.empty() || text[0] != '-')) return false;
    const std::size_t whole = digit_run(text, at);
    if (whole == 0) return false;
    at += whole;
    if (decimals == 0) return at == text.size();
    if (at == text.size() || text[at] != '.') return false;
    return digit_run(text, at + 1) == static_cast<std::size_t>(decimals) &&
           at + 1 + static_cast<std::size_t>(decimals) == text.size();
}

// Exponent notation: a blank or a minus, a digit, a point, 14 digits (15 when
// a carry added one), E, a sign and at least three exponent digits.
bool has_exponent_form(std::string_view text, bool negative) {
    if (text.size() < 3 || text[0] != (negative ? '-' : ' ') || !is_digit(text[1]) || text[2] != '.') return false;
    const std::size_t mantissa_digits = digit_run(text, 3);
    if (mantissa_digits != 14 && mantissa_digits != 15) return false;
    std::size_t at = 3 + mantissa_digits;
    if (at + 1 >= text.size() || text[at] != 'E' || (text[at + 1] != '+' && text[at + 1] != '-')) return false;
    at += 2;
    const std::size_t exponent_digits = digit_run(text, at);
    return exponent_digits >= 3 && at + exponent_digits == text.size();
}

// The power of ten of the first significant digit, with 10^e <= m < 10^(e+1).
int decimal_exponent(long double magnitude) {
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    while (std::pow(10.0L, exponent + 1) <= magnitude) ++exponent;
    while (std::pow(10.0L, exponent) > magnitude) --exponent;
    return exponent;
}

long double read_back(const NumberText& text) {
    const auto converted =
        quorvane::numbers::text_to_number(reinterpret_cast<const unsigned char*>(text.characters), text.length);
    check(converted.accepted);
    return converted.value;
}

void render_without_fault(long double value, int field_width, int decimals, NumberText& text) {
    std::feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    quorvane::numbers::render_number(value, field_width, decimals, text);
    fedisableexcept(FE_ALL_EXCEPT);
}

double double_at(const std::uint8_t* bytes) {
    double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Byte 0: the decimals in the low four bits, and whether a second double
    // follows to be subtracted; byte 1: the field width; then the doubles.
    if (size < 2 + sizeof(double)) return -1;
    const int decimals = data[0] & 0x0f;
    const bool difference = (data[0] & 0x10) != 0 && size >= 2 + 2 * sizeof(double);
    const int field_width = data[1];
    const double first = double_at(data + 2);
    const double second = difference ? double_at(data + 2 + sizeof(double)) : 0.0;
    if (!std::isfinite(first) || !std::isfinite(second)) return -1;
    // The difference is the slope walkthrough's: formed in extended
    // precision and never rounded to double.
    const long double value = difference ? static_cast<long double>(first) - second : first;

    NumberText bare;
    NumberText padded;
    render_without_fault(value, 0, decimals, bare);
    render_without_fault(value, field_width, decimals, padded);

    // The field width only puts blanks in front of the bare text.
    check(bare.length >= 1 && padded.length <= 255);
    const int padding = field_width > bare.length ? field_width - bare.length : 0;
    check(padded.length == bare.length + padding);
    for (int i = 0; i < padding; ++i) check(padded.characters[i] == ' ');
    check(std::memcmp(padded.characters + padding, bare.characters, static_cast<std::size_t>(bare.length)) == 0);

    const std::string_view text(bare.characters, static_cast<std::size_t>(bare.length));
    const bool negative = std::signbit(value);
    const bool exponent_notation = text.find('E') != std::string_view::npos;
    check(exponent_notation ? has_exponent_form(text, negative) : has_fixed_point_form(text, decimals, negative));

    // One unit of the 15th significant digit, and in fixed point one unit of
    // the last decimal when that is larger. The small allowance covers the
    // rounding of the read-back and of the tolerance itself.
    const long double magnitude = std::fabs(value);
    long double tolerance = magnitude == 0 ? 0.0L : std::pow(10.0L, decimal_exponent(magnitude) - 14);
    if (!exponent_notation) tolerance = std::fmax(tolerance, std::pow(10.0L, -decimals));
    tolerance *= 1.0L + 1e-9L;
    check(std::fabs(read_back(bare) - value) <= tolerance);
    return 0;
}
