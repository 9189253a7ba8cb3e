#pragma once

#include <string_view>

#include "console/number_rendering.hpp"
#include "console/pending_error.hpp"
#include "console/stream_writing.hpp"
#include "console/text_reading.hpp"

// The dialogue's vocabulary: every stream operation followed at once by its
// I/O check. Each is forced inline, so the whole conversation runs in the
// main program's frame and every check stands at its own place in the code:
// a run-time error report names the very question or piece that failed.
#define QUORVANE_SCRIPT [[gnu::always_inline]] inline

namespace quorvane::dialogue {

// Every number on the screen gets this field width; its texts are always
// longer, so it never adds a blank.
inline constexpr int number_field_width = 2;

// A piece written without a flush: it waits for the rest of its line.
QUORVANE_SCRIPT void write_text(std::string_view text) {
    console::write_literal(console::standard_output(), 0, text);
    console::io_check();
}

QUORVANE_SCRIPT void write_value(long double value, int decimals) {
    console::write_number(console::standard_output(), number_field_width, decimals, value,
                          console::NumberKind::double_precision);
    console::io_check();
}

QUORVANE_SCRIPT void flush_pieces() {
    console::write_end(console::standard_output());
    console::io_check();
}

QUORVANE_SCRIPT void end_line() {
    console::line_end(console::standard_output());
    console::io_check();
}

// A piece shown at once.
QUORVANE_SCRIPT void show_text(std::string_view text) {
    write_text(text);
    flush_pieces();
}

QUORVANE_SCRIPT void show_character(unsigned char character) {
    console::write_character(console::standard_output(), 0, character);
    console::io_check();
    flush_pieces();
}

QUORVANE_SCRIPT void show_value(long double value, int decimals) {
    write_value(value, decimals);
    flush_pieces();
}

// A piece that closes its line.
QUORVANE_SCRIPT void show_line(std::string_view text) {
    write_text(text);
    end_line();
}

QUORVANE_SCRIPT void show_value_line(long double value, int decimals) {
    write_value(value, decimals);
    end_line();
}

QUORVANE_SCRIPT unsigned char read_answer() {
    const unsigned char answer = console::answer_read(console::standard_input());
    console::io_check();
    return answer;
}

QUORVANE_SCRIPT long double read_number() {
    const long double number = console::number_read(console::standard_input());
    console::io_check();
    return number;
}

QUORVANE_SCRIPT void skip_rest_of_line() {
    console::end_of_line_skip(console::standard_input());
    console::io_check();
}

}  // namespace quorvane::dialogue
