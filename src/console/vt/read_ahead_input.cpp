/*
 * Holds the terminal's unread bytes in ahead_, from next_ up to count_, plus a small stack of
 * put-back bytes that is always drained first. take, take_ready and take_soon differ only in how
 * long take_waiting may wait when ahead_ is empty. read_more first slides the unread bytes to the
 * front, then appends whatever read_within brings. await_cursor_report lets take_cursor_reply
 * search the unread bytes and close up any reply it removes, reading more until the deadline.
 */
#include "console/vt/read_ahead_input.hpp"

#include <chrono>
#include <cstring>

namespace quorvane::console::terminal {

long long monotonic_milliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

bool ReadAheadInput::read_more(int milliseconds) {
    if (ended_) return false;
    if (next_ > 0) {
        // Moving the unread bytes to the front frees the whole tail for the next read.
        std::memmove(ahead_, ahead_ + next_, static_cast<std::size_t>(count_ - next_));
        count_ -= next_;
        next_ = 0;
    }
    if (count_ == read_ahead_capacity) return false;
    const int got = read_within(ahead_ + count_, read_ahead_capacity - count_, milliseconds);
    // Only a negative count ends the input; 0 just means nothing came.
    if (got < 0) ended_ = true;
    if (got <= 0) return false;
    count_ += got;
    return true;
}

std::optional<unsigned char> ReadAheadInput::take_waiting(int milliseconds) {
    // Put-back bytes are taken last in, first out, ahead of anything read ahead.
    if (given_back_count_ > 0) return given_back_[--given_back_count_];
    if (next_ == count_ && !read_more(milliseconds)) return std::nullopt;
    return ahead_[next_++];
}

std::optional<unsigned char> ReadAheadInput::take() { return take_waiting(wait_forever); }

std::optional<unsigned char> ReadAheadInput::take_ready() { return take_waiting(0); }

std::optional<unsigned char> ReadAheadInput::take_soon() { return take_waiting(key_pause_milliseconds); }

void ReadAheadInput::put_back(unsigned char byte) {
    if (given_back_count_ < put_back_capacity) given_back_[given_back_count_++] = byte;
}

std::optional<CursorReply> ReadAheadInput::await_cursor_report(int milliseconds) {
    const long long deadline = monotonic_milliseconds() + milliseconds;
    bool wait_over = false;
    for (;;) {
        int unread = count_ - next_;
        const CursorReply reply = take_cursor_reply(ahead_ + next_, unread, wait_over);
        // take_cursor_reply gives back a smaller unread count when it cuts a reply out, so count_
        // shrinks to match.
        count_ = next_ + unread;
        if (reply.kind == CursorReply::Kind::complete) return reply;
        if (reply.kind == CursorReply::Kind::broken || wait_over) return std::nullopt;
        const long long remaining = deadline - monotonic_milliseconds();
        // Once time runs out or nothing more comes, the loop asks take_cursor_reply once more with
        // wait_over set, then gives up unless the reply is complete.
        wait_over = remaining <= 0 || !read_more(static_cast<int>(remaining));
    }
}

}  // namespace quorvane::console::terminal
