#include "streams/text_reading.hpp"

#include "numbers/text_to_number.hpp"
#include "streams/control_bytes.hpp"
#include "streams/pending_error.hpp"

namespace quorvane::streams {

namespace {

bool nothing_left(const TextStream& stream) { return stream.position >= stream.end; }

// Gives false when the line source failed on the way (the output it passed
// on before the wait was refused): the read then does nothing further and
// leaves that code for its check.
bool fetch_next_line(TextStream& stream) {
    stream.fetch_line(stream);
    return pending_error() == 0;
}

// Gives true when the read may go on; then a line is at hand unless the
// line source has ended.
bool prepare_read(TextStream& stream) {
    if (pending_error() != 0) return false;
    if (stream.mode != StreamMode::input) {
        set_pending_error(stream.mode == StreamMode::output ? error_stream_not_for_input : error_stream_closed);
        return false;
    }
    return !nothing_left(stream) || fetch_next_line(stream);
}

bool input_ended(const TextStream& stream) {
    if (!nothing_left(stream)) return false;
    set_pending_error(error_end_of_input);
    return true;
}

bool is_blank(unsigned char byte) { return byte <= 32; }

// Where the end-of-line skip stops.
bool is_line_end(unsigned char byte) { return byte == line_feed || byte == carriage_return; }

// Takes blanks, fetching the next line whenever one is used up. Gives false
// when the input ends first.
bool skip_blanks(TextStream& stream) {
    while (!input_ended(stream)) {
        if (!is_blank(stream.buffer[stream.position])) return true;
        ++stream.position;
        if (nothing_left(stream) && !fetch_next_line(stream)) return false;
    }
    return false;
}

}  // namespace

unsigned char read_answer(TextStream& stream) {
    if (!prepare_read(stream) || input_ended(stream)) return 0;
    return stream.buffer[stream.position++];
}

numbers::Extended read_number(TextStream& stream) {
    if (!prepare_read(stream) || !skip_blanks(stream)) return numbers::Extended(0);

    unsigned char token[longest_token];
    int length = 0;
    while (length < longest_token && !nothing_left(stream) && !is_blank(stream.buffer[stream.position])) {
        token[length++] = stream.buffer[stream.position++];
    }

    stream.token_start = stream.position - length;
    stream.token_length = length;
    const numbers::ConvertedNumber number = numbers::text_to_number(token, length);
    if (!number.accepted) {
        set_pending_error(error_not_a_number);
        return numbers::Extended(0);
    }
    return number.value;
}

NumberTaken last_number_taken(const TextStream& stream) {
    const char* line = reinterpret_cast<const char*>(stream.buffer);
    const int rest_start = stream.token_start + stream.token_length;
    int rest_end = rest_start;
    bool held_more = false;
    while (rest_end < stream.end && !is_line_end(stream.buffer[rest_end])) {
        held_more = held_more || !is_blank(stream.buffer[rest_end]);
        ++rest_end;
    }
    return {{line + stream.token_start, static_cast<std::size_t>(stream.token_length)},
            {line + rest_start, static_cast<std::size_t>(rest_end - rest_start)},
            held_more};
}

void skip_rest_of_line(TextStream& stream) {
    if (!prepare_read(stream)) return;
    while (!nothing_left(stream)) {
        const unsigned char byte = stream.buffer[stream.position++];
        if (!is_line_end(byte)) continue;
        if (byte == carriage_return && !nothing_left(stream) && stream.buffer[stream.position] == line_feed) {
            ++stream.position;
        }
        return;
    }
}

}  // namespace quorvane::streams
