// The key decoder and line entry on arbitrary terminal input, line after
// line until the input ends. Every delivered line must hold at most 254
// bytes and end CR LF, with the position back at its start; the cursor must
// stay inside the window; no echo may pass the output's capacity; and each
// line entry must take at least one byte, so the input always runs out.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "console/vt/byte_source.hpp"
#include "console/vt/line_entry.hpp"
#include "console/vt/terminal_io.hpp"
#include "streams/text_stream.hpp"

namespace {

using namespace quorvane::console;
using namespace quorvane::console::terminal;
namespace streams = quorvane::streams;

void check(bool property) {
    if (!property) __builtin_trap();
}

// The input bytes, with a pause before some of them, as a terminal delivers
// keys typed one after another. Which bytes follow a pause is fixed by a
// seed from the input, so libFuzzer can vary it too; seed 0 means none.
class FuzzedBytes final : public ByteSource {
public:
    FuzzedBytes(const std::uint8_t* bytes, std::size_t count, unsigned pause_seed)
        : bytes_(bytes), count_(count), pause_seed_(pause_seed) {}

    std::optional<unsigned char> take() override {
        if (next_ == count_) return std::nullopt;
        return bytes_[next_++];
    }

    std::optional<unsigned char> take_soon() override {
        if (next_ == count_ || pause_before(next_)) return std::nullopt;
        return bytes_[next_++];
    }

    std::optional<unsigned char> take_ready() override { return take_soon(); }

    bool has_ended() const override { return ended(); }

    // Only the bytes just taken can be given back, in reverse order.
    void put_back(unsigned char byte) override {
        check(next_ > 0 && bytes_[next_ - 1] == byte);
        --next_;
    }

    std::size_t taken() const { return next_; }
    bool ended() const { return next_ == count_; }

private:
    bool pause_before(std::size_t index) const { return pause_seed_ != 0 && (index * 7 + pause_seed_) % 5 == 0; }

    const std::uint8_t* bytes_;
    std::size_t count_;
    unsigned pause_seed_;
    std::size_t next_ = 0;
};

class CheckedSink final : public OutputSink {
public:
    void send(const ScreenOutput& output) override {
        check(output.size() > 0 && output.size() <= ScreenOutput::capacity);
    }
};

bool inside(Cursor cursor, Window window) {
    return cursor.column >= window.left && cursor.column <= window.right && cursor.row >= window.top &&
           cursor.row <= window.bottom;
}

void check_delivered_line(const quorvane::streams::TextStream& stream) {
    constexpr int longest_line = 254;
    check(stream.position == 0);
    check(stream.end >= 2 && stream.end - 2 <= longest_line);
    check(stream.buffer[stream.end - 2] == 13 && stream.buffer[stream.end - 1] == 10);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Four bytes set the terminal up: whether it is a UTF-8 terminal and the
    // pause seed, the window's width and height, and where the cursor starts.
    constexpr std::size_t set_up_bytes = 4;
    if (size < set_up_bytes) return -1;
    const bool utf8_terminal = (data[0] & 1) != 0;
    const unsigned pause_seed = data[0] >> 1;
    const Window window{1, 1, 1 + data[1] % 160, 1 + data[2] % 60};
    const Cursor start{1 + data[3] % window.right, window.bottom};

    FuzzedBytes input(data + set_up_bytes, size - set_up_bytes, pause_seed);
    CheckedSink sink;
    TerminalScreen screen(window, start, utf8_terminal);
    static ScreenOutput output;
    TerminalIo io{input, sink, screen, output, utf8_terminal};
    static quorvane::streams::TextStream stream;

    for (;;) {
        const std::size_t taken_before = input.taken();
        enter_line(stream, io);
        check(inside(screen.cursor(), window));
        if (stream.end == 0) {
            // No line: only when the input has ended.
            check(stream.position == 0 && input.ended());
            return 0;
        }
        check(input.taken() > taken_before);
        check_delivered_line(stream);
    }
}
