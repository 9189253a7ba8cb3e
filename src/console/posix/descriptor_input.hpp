#pragma once

#include <optional>

#include "console/vt/byte_source.hpp"
#include "console/vt/cursor_report.hpp"

namespace quorvane::console::terminal {

// The terminal's input bytes as the key decoder takes them. Bytes read
// ahead of the keys that use them wait here in order, so keys typed or
// pasted while no line entry runs are taken by the next one. Waiting blocks
// in poll; interrupted calls are made again.
class DescriptorInput final : public ByteSource {
public:
    // No byte within this many milliseconds after an ESC means Esc alone.
    static constexpr int key_pause_milliseconds = 30;

    // A wait for a key's first byte also ends when the event descriptor
    // becomes readable (-1: none).
    void attach(int descriptor, int event_descriptor) {
        descriptor_ = descriptor;
        event_descriptor_ = event_descriptor;
    }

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

private:
    static constexpr int read_ahead_capacity = 1024;
    static constexpr int put_back_capacity = 4;

    std::optional<unsigned char> take_waiting(int milliseconds);
    // Appends what comes within the time (-1: however long it takes, or
    // until an event). Gives false when nothing came, the input ended, an
    // event woke the wait, or no room is left.
    bool read_more(int milliseconds);

    int descriptor_ = -1;
    int event_descriptor_ = -1;
    unsigned char ahead_[read_ahead_capacity] = {};
    int next_ = 0;
    int count_ = 0;
    unsigned char given_back_[put_back_capacity] = {};
    int given_back_count_ = 0;
    bool ended_ = false;
};

}  // namespace quorvane::console::terminal
