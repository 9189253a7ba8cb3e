#pragma once

#include <string_view>

#include "streams/number_writing.hpp"
#include "streams/pending_error.hpp"
#include "streams/stream_writing.hpp"
#include "streams/text_reading.hpp"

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
    streams::write_literal(streams::standard_output(), 0, text);
    streams::stop_on_pending_error();
}

QUORVANE_SCRIPT void write_value(numbers::Extended value, int decimals) {
    streams::write_number(streams::standard_output(), number_field_width, decimals, value);
    streams::stop_on_pending_error();
}

QUORVANE_SCRIPT void flush_pieces() {
    streams::flush(streams::standard_output());
    streams::stop_on_pending_error();
}

QUORVANE_SCRIPT void end_line() {
    streams::write_line_end(streams::standard_output());
    streams::stop_on_pending_error();
}

// A piece shown at once.
QUORVANE_SCRIPT void show_text(std::string_view text) {
    write_text(text);
    flush_pieces();
}

QUORVANE_SCRIPT void show_character(unsigned char character) {
    streams::write_character(streams::standard_output(), 0, character);
    streams::stop_on_pending_error();
    flush_pieces();
}

QUORVANE_SCRIPT void show_value(numbers::Extended value, int decimals) {
    write_value(value, decimals);
    flush_pieces();
}

// A piece that closes its line.
QUORVANE_SCRIPT void show_line(std::string_view text) {
    write_text(text);
    end_line();
}

QUORVANE_SCRIPT void show_value_line(numbers::Extended value, int decimals) {
    write_value(value, decimals);
    end_line();
}

QUORVANE_SCRIPT unsigned char read_answer() {
    const unsigned char answer = streams::read_answer(streams::standard_input());
    streams::stop_on_pending_error();
    return answer;
}

QUORVANE_SCRIPT numbers::Extended read_number() {
    const numbers::Extended number = streams::read_number(streams::standard_input());
    streams::stop_on_pending_error();
    return number;
}

QUORVANE_SCRIPT void skip_rest_of_line() {
    streams::skip_rest_of_line(streams::standard_input());
    streams::stop_on_pending_error();
}

}  // namespace quorvane::dialogue
