#include "console/web/page_input.hpp"

#include <cstring>
#include <ctime>

#include "console/web/page_terminal.hpp"

namespace quorvane::console::web {

namespace {

constexpr int wait_forever = -1;

long long monotonic_milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

bool PageInput::read_more(int milliseconds) {
    if (next_ > 0) {
        std::memmove(ahead_, ahead_ + next_, static_cast<std::size_t>(count_ - next_));
        count_ -= next_;
        next_ = 0;
    }
    if (count_ == read_ahead_capacity) return false;
    const int got = quorvane_page_read(ahead_ + count_, read_ahead_capacity - count_, milliseconds);
    if (got <= 0) return false;
    count_ += got;
    return true;
}

std::optional<unsigned char> PageInput::take_waiting(int milliseconds) {
    if (given_back_count_ > 0) return given_back_[--given_back_count_];
    if (next_ == count_ && !read_more(milliseconds)) return std::nullopt;
    return ahead_[next_++];
}

std::optional<unsigned char> PageInput::take() { return take_waiting(wait_forever); }

std::optional<unsigned char> PageInput::take_ready() { return take_waiting(0); }

std::optional<unsigned char> PageInput::take_soon() { return take_waiting(key_pause_milliseconds); }

void PageInput::put_back(unsigned char byte) {
    if (given_back_count_ < put_back_capacity) given_back_[given_back_count_++] = byte;
}

std::optional<terminal::CursorReport> PageInput::await_cursor_report(int milliseconds) {
    const long long deadline = monotonic_milliseconds() + milliseconds;
    for (;;) {
        if (std::optional<terminal::CursorReport> report = terminal::find_cursor_report(ahead_ + next_, count_ - next_)) {
            unsigned char* const start = ahead_ + next_ + report->offset;
            std::memmove(start, start + report->length,
                         static_cast<std::size_t>(count_ - next_ - report->offset - report->length));
            count_ -= report->length;
            return report;
        }
        const long long remaining = deadline - monotonic_milliseconds();
        if (remaining <= 0 || !read_more(static_cast<int>(remaining))) return std::nullopt;
    }
}

}  // namespace quorvane::console::web
