/*
 * Writes the report on the report stream in order: a heading with the decimal error number and its
 * location, that location again, one line per frame the platform's walk visits, then an empty
 * line. Each location is written as its image offset in eight hexadecimal digits.
 */
#include "lifecycle/report/run_time_error_report.hpp"

#include <cstdint>
#include <string_view>

#include "console/descriptors/descriptor_output.hpp"
#include "lifecycle/report/error_backtrace.hpp"
#include "lifecycle/report/image_offset.hpp"
#include "lifecycle/report/report_stream.hpp"
#include "streams/stream_writing.hpp"

namespace quorvane::lifecycle {

namespace {

constexpr int location_digits = 8;
constexpr int longest_error_number = 5;  // 65535

// No field width: the digits alone, without leading zeros.
void write_error_number(streams::ErrorCode number) {
    char digits[longest_error_number];
    int first = longest_error_number;
    // Digits fill from the right: 207 leaves 2, 0, 7 in places 2 to 4 with first at 2, and the
    // do-while still writes a lone 0 for zero.
    do {
        digits[--first] = static_cast<char>('0' + number % 10);
        number = static_cast<streams::ErrorCode>(number / 10);
    } while (number != 0);
    streams::write_literal(report_stream(), 0, std::string_view(digits + first, longest_error_number - first));
}

// Always eight digits, leading zeros included.
void write_location(const void* code_address) {
    std::uint32_t offset = image_offset(code_address);
    char digits[location_digits];
    for (int place = location_digits - 1; place >= 0; --place) {
        // The low nibble goes to the rightmost place first, so offset 0x1A2B gives 00001A2B.
        digits[place] = "0123456789ABCDEF"[offset & 0xF];
        offset >>= 4;
    }
    streams::write_literal(report_stream(), 0, std::string_view(digits, location_digits));
}

void write_location_line(const void* code_address) {
    streams::write_literal(report_stream(), 0, "  $");
    write_location(code_address);
    streams::write_line_end(report_stream());
}

}  // namespace

void write_run_time_error_report(streams::ErrorCode number, const void* location, const void* frame) {
    streams::write_literal(report_stream(), 0, "Runtime error ");
    write_error_number(number);
    streams::write_literal(report_stream(), 0, " at $");
    write_location(location);
    streams::write_line_end(report_stream());
    write_location_line(location);
    // The walk's line limit follows the stream: 9 lines on a character device, 257 elsewhere.
    walk_error_backtrace(location, frame, console::is_character_device(report_stream().handle), write_location_line);
    streams::write_line_end(report_stream());
}

}  // namespace quorvane::lifecycle
