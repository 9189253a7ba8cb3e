#pragma once

#include <optional>

#include "console/vt/byte_source.hpp"
#include "console/vt/cursor_report.hpp"

namespace quorvane::console::web {

// The bytes the page's terminal sends, as the key decoder takes them: the
// keys as they are typed, and the terminal's own answers. Bytes read ahead
// of the keys that use them wait here in order, so keys typed while no line
// entry runs are taken by the next one. The page's input never ends.
class PageInput final : public terminal::ByteSource {
public:
    // No byte within this many milliseconds after an ESC means Esc alone.
    static constexpr int key_pause_milliseconds = 30;

    std::optional<unsigned char> take() override;
    std::optional<unsigned char> take_ready() override;
    std::optional<unsigned char> take_soon() override;
    void put_back(unsigned char byte) override;
    bool has_ended() const override { return false; }

    // Reads for at most the given time until a cursor-position report has
    // come, and takes it out; bytes typed around it stay, in order.
    std::optional<terminal::CursorReport> await_cursor_report(int milliseconds);

private:
    static constexpr int read_ahead_capacity = 1024;
    static constexpr int put_back_capacity = 4;

    std::optional<unsigned char> take_waiting(int milliseconds);
    // Appends what comes within the time (-1: however long it takes, or
    // until a resize). False when nothing came or no room is left.
    bool read_more(int milliseconds);

    unsigned char ahead_[read_ahead_capacity] = {};
    int next_ = 0;
    int count_ = 0;
    unsigned char given_back_[put_back_capacity] = {};
    int given_back_count_ = 0;
};

}  // namespace quorvane::console::web
