/*
 * Finds the terminal's cursor-position reply among bytes read ahead of the keys and cuts it out in
 * place. The search classifies what follows ESC [ and a digit, and the taking uses that offset and
 * length to close up the later bytes.
 */
#include "console/vt/cursor_report.hpp"

#include <cstring>

#include "streams/control_bytes.hpp"

namespace quorvane::console::terminal {

namespace {

constexpr unsigned char reply_end = 'R';
constexpr unsigned char separator = ';';
// Capped: no terminal has such a row, and the value cannot overflow.
constexpr int largest_number = 100000;

bool is_digit(unsigned char byte) { return byte >= '0' && byte <= '9'; }

bool begins_reply(const unsigned char* bytes, int count, int offset) {
    return offset + 2 < count && bytes[offset] == streams::escape && bytes[offset + 1] == '[' &&
           is_digit(bytes[offset + 2]);
}

// The body between ESC [ and R read as row ; column.
bool read_row_and_column(const unsigned char* body, int length, CursorReply& reply) {
    int numbers[2] = {0, 0};
    int digits[2] = {0, 0};
    int index = 0;
    for (int at = 0; at < length; ++at) {
        if (body[at] == separator) {
            if (++index > 1) return false;
            continue;
        }
        // Past the cap a number stops growing, though its digits are still counted: digits 1234567
        // give 123456.
        if (numbers[index] < largest_number) numbers[index] = numbers[index] * 10 + (body[at] - '0');
        ++digits[index];
    }
    // Exactly one separator with digits on both sides is needed, so ESC [ 12 R and ESC [ 12 ; R
    // are broken.
    if (index != 1 || digits[0] == 0 || digits[1] == 0) return false;
    reply.row = numbers[0];
    reply.column = numbers[1];
    return true;
}

}  // namespace

CursorReply take_cursor_reply(unsigned char* bytes, int& count, bool wait_over) {
    const CursorReply reply = find_cursor_reply(bytes, count);
    const bool ended = reply.kind == CursorReply::Kind::complete || reply.kind == CursorReply::Kind::broken ||
                       (wait_over && reply.kind == CursorReply::Kind::unfinished);
    if (ended) {
        unsigned char* const start = bytes + reply.offset;
        // The later bytes move back over the reply; memmove, since the two ranges overlap.
        std::memmove(start, start + reply.length, static_cast<std::size_t>(count - reply.offset - reply.length));
        count -= reply.length;
    }
    return reply;
}

CursorReply find_cursor_reply(const unsigned char* bytes, int count) {
    CursorReply reply;
    int offset = 0;
    while (offset < count && !begins_reply(bytes, count, offset)) ++offset;
    // No reply has begun: kind stays none, with offset and length 0.
    if (offset == count) return reply;
    reply.offset = offset;
    const int body = offset + 2;
    int at = body;
    while (at < count && (is_digit(bytes[at]) || bytes[at] == separator)) ++at;
    // The bytes ran out before the R. Example: ESC [ 1 2 ; 4 with count 6 gives unfinished with
    // length 6.
    if (at == count) {
        reply.kind = CursorReply::Kind::unfinished;
        reply.length = count - offset;
    } else if (bytes[at] == reply_end) {
        reply.length = at + 1 - offset;
        reply.kind = read_row_and_column(bytes + body, at - body, reply) ? CursorReply::Kind::complete
                                                                         : CursorReply::Kind::broken;
    } else {
        // Example: ESC [ 3 a is broken with length 3, so the 'a' stays a typed key.
        reply.kind = CursorReply::Kind::broken;
        reply.length = at - offset;
    }
    return reply;
}

}  // namespace quorvane::console::terminal
