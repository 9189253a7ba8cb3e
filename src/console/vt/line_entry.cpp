#include "console/vt/line_entry.hpp"

#include "console/line_editing/line_editor.hpp"
#include "console/vt/key_decoder.hpp"

namespace quorvane::console::terminal {

namespace {

// The line editor's screen on a terminal: the layer's screen model, and the
// bytes of each key's echo gathered for one write.
class TerminalLineScreen {
public:
    explicit TerminalLineScreen(TerminalIo& io) : io_(io) {}

    void write_character(unsigned char byte) { io_.screen.write_byte(byte, io_.output); }
    bool cursor_in_first_column() const { return io_.screen.cursor().column == io_.screen.window().left; }
    bool back_across_wrap(bool blank_the_cell) { return io_.screen.back_across_wrap(io_.output, blank_the_cell); }

private:
    TerminalIo& io_;
};

}  // namespace

void enter_line(streams::TextStream& stream, TerminalIo& io) {
    TerminalLineScreen screen(io);
    line_editing::LineEditor editor(stream, screen);
    for (;;) {
        const std::optional<KeyCode> key = decode_key(io.input, io.utf8_terminal);
        if (!key && io.input.has_ended()) {
            stream.position = 0;
            stream.end = 0;
            return;
        }
        io.output.clear();
        // Woken by the terminal or not, a change is taken in before the next
        // echo, so the echo goes where the terminal's cursor stands; after a
        // stop the line is shown again.
        if (io.catch_up() == TerminalChange::resumed) editor.write_typed_part_again();
        const bool finished = key && editor.act(*key);
        if (!io.output.empty()) io.sink.send(io.output);
        if (finished) return;
    }
}

}  // namespace quorvane::console::terminal
