#pragma once

#include <optional>

#include "console/vt/byte_source.hpp"
#include "console/vt/cursor_report.hpp"

namespace quorvane::console::terminal {

// A terminal's input bytes as the key decoder takes them, whatever brings
// them. Bytes read ahead of the keys that use them wait here in order, so
// keys typed or pasted while no line entry runs are taken by the next one;
// a cursor-position report is taken out from among them. Each terminal
// supplies only the read itself.
class ReadAheadInput : public ByteSource {
public:
    // No byte within this many milliseconds after an ESC means Esc alone.
    static constexpr int key_pause_milliseconds = 30;
    // A wait without a time limit.
    static constexpr int wait_forever = -1;

    std::optional<unsigned char> take() override;
    std::optional<unsigned char> take_ready() override;
    std::optional<unsigned char> take_soon() override;
    void put_back(unsigned char byte) override;
    bool has_ended() const override { return ended_ && given_back_count_ == 0 && next_ == count_; }

    // Reads for at most the given time until a cursor-position report has
    // come, and takes it out; bytes typed around it stay, in order. A reply
    // that breaks off or does not finish in time is taken out too, and
    // gives nothing.
    std::optional<CursorReply> await_cursor_report(int milliseconds);

protected:
    ~ReadAheadInput() = default;

    // Puts what the terminal sends within the time (wait_forever: however
    // long it takes, or until an event of the terminal) at the bytes, at
    // most room of them. Gives the count; 0 when nothing came in time or an
    // event woke the wait; -1 when the input has ended for good.
    virtual int read_within(unsigned char* bytes, int room, int milliseconds) = 0;

private:
    static constexpr int read_ahead_capacity = 1024;
    static constexpr int put_back_capacity = 4;

    std::optional<unsigned char> take_waiting(int milliseconds);
    // Appends what comes within the time. Gives false when nothing came, the
    // input ended, an event woke the wait, or no room is left.
    bool read_more(int milliseconds);

    unsigned char ahead_[read_ahead_capacity] = {};
    int next_ = 0;
    int count_ = 0;
    unsigned char given_back_[put_back_capacity] = {};
    int given_back_count_ = 0;
    bool ended_ = false;
};

// Milliseconds of a clock that only goes forward, for the time left of a
// wait.
long long monotonic_milliseconds();

}  // namespace quorvane::console::terminal
