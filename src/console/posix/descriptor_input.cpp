#include "console/posix/descriptor_input.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/descriptors/descriptor_reading.hpp"

namespace quorvane::console::terminal {

namespace {

constexpr int wait_forever = ReadAheadInput::wait_forever;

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

int DescriptorInput::read_within(unsigned char* bytes, int room, int milliseconds) {
    for (;;) {
        const Readiness readiness = wait_readable(descriptor_, event_descriptor_, milliseconds);
        if (readiness == Readiness::timed_out || readiness == Readiness::woken) return 0;
        if (readiness == Readiness::ready) {
            const long got = read_descriptor(descriptor_, bytes, static_cast<std::size_t>(room));
            if (got > 0) return static_cast<int>(got);
            // Another program may have left the terminal non-blocking; the
            // next poll waits for the byte.
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        }
        // A hang-up reads as 0 bytes or EIO: the terminal is gone for good.
        return -1;
    }
}

}  // namespace quorvane::console::terminal
