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
        set_pending_error(stream.mode == StreamMode::output ? error_stream_not_for_input
                                                            : error_stream_closed);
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

    const numbers::ConvertedNumber number = numbers::text_to_number(token, length);
    if (!number.accepted) {
        set_pending_error(error_not_a_number);
        return numbers::Extended(0);
    }
    return number.value;
}

void skip_rest_of_line(TextStream& stream) {
    if (!prepare_read(stream)) return;
    while (!nothing_left(stream)) {
        const unsigned char byte = stream.buffer[stream.position++];
        if (byte == line_feed) return;
        if (byte == carriage_return) {
            if (!nothing_left(stream) && stream.buffer[stream.position] == line_feed) ++stream.position;
            return;
        }
    }
}

}  // namespace quorvane::streams
