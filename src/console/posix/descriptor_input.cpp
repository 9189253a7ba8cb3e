#include "console/posix/descriptor_input.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "console/descriptors/descriptor_reading.hpp"

namespace quorvane::console::terminal {

namespace {

constexpr int wait_forever = -1;

long long monotonic_milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

enum class Readiness { ready, woken, timed_out, failed };

// Waits until the descriptor can be read; an interrupted wait goes on with
// what is left of the time. Only a wait without a time limit also watches
// the event descriptor: the short waits inside a key leave the events to the
// next wait for a key.
Readiness wait_readable(int descriptor, int event_descriptor, int milliseconds) {
    const long long deadline = monotonic_milliseconds() + milliseconds;
    int left = milliseconds;
    const bool watch_events = milliseconds == wait_forever && event_descriptor >= 0;
    for (;;) {
        pollfd watched[2] = {{descriptor, POLLIN, 0}, {event_descriptor, POLLIN, 0}};
        const int result = ::poll(watched, watch_events ? 2 : 1, left);
        if (result > 0) {
            if ((watched[0].revents & POLLNVAL) != 0) return Readiness::failed;
            if (watch_events && (watched[1].revents & POLLIN) != 0) return Readiness::woken;
            return Readiness::ready;
        }
        if (result == 0) return Readiness::timed_out;
        if (errno != EINTR) return Readiness::failed;
        if (milliseconds != wait_forever) {
            const long long remaining = deadline - monotonic_milliseconds();
            if (remaining <= 0) return Readiness::timed_out;
            left = static_cast<int>(remaining);
        }
    }
}

}  // namespace

bool DescriptorInput::read_more(int milliseconds) {
    if (ended_) return false;
    if (next_ > 0) {
        std::memmove(ahead_, ahead_ + next_, static_cast<std::size_t>(count_ - next_));
        count_ -= next_;
        next_ = 0;
    }
    if (count_ == read_ahead_capacity) return false;
    for (;;) {
        const Readiness readiness = wait_readable(descriptor_, event_descriptor_, milliseconds);
        if (readiness == Readiness::timed_out || readiness == Readiness::woken) return false;
        if (readiness == Readiness::ready) {
            const long got = read_descriptor(descriptor_, ahead_ + count_, static_cast<std::size_t>(read_ahead_capacity - count_));
            if (got > 0) {
                count_ += static_cast<int>(got);
                return true;
            }
            // Another program may have left the terminal non-blocking; the
            // next poll waits for the byte.
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        }
        // A hang-up reads as 0 bytes or EIO: the terminal is gone for good.
        ended_ = true;
        return false;
    }
}

std::optional<unsigned char> DescriptorInput::take_waiting(int milliseconds) {
    if (given_back_count_ > 0) return given_back_[--given_back_count_];
    if (next_ == count_ && !read_more(milliseconds)) return std::nullopt;
    return ahead_[next_++];
}

std::optional<unsigned char> DescriptorInput::take() { return take_waiting(wait_forever); }

std::optional<unsigned char> DescriptorInput::take_ready() { return take_waiting(0); }

std::optional<unsigned char> DescriptorInput::take_soon() { return take_waiting(key_pause_milliseconds); }

void DescriptorInput::put_back(unsigned char byte) {
    if (given_back_count_ < put_back_capacity) given_back_[given_back_count_++] = byte;
}

std::optional<CursorReply> DescriptorInput::await_cursor_report(int milliseconds) {
    const long long deadline = monotonic_milliseconds() + milliseconds;
    bool wait_over = false;
    for (;;) {
        int unread = count_ - next_;
        const CursorReply reply = take_cursor_reply(ahead_ + next_, unread, wait_over);
        count_ = next_ + unread;
        if (reply.kind == CursorReply::Kind::complete) return reply;
        if (reply.kind == CursorReply::Kind::broken || wait_over) return std::nullopt;
        const long long remaining = deadline - monotonic_milliseconds();
        wait_over = remaining <= 0 || !read_more(static_cast<int>(remaining));
    }
}

}  // namespace quorvane::console::terminal
