#include "console/vt/line_entry.hpp"

#include "console/vt/key_decoder.hpp"
#include "streams/control_bytes.hpp"

namespace quorvane::console::terminal {

namespace {

constexpr unsigned char blank = 32;
constexpr unsigned char slash = '/';

class LineEditor {
public:
    LineEditor(streams::TextStream& stream, TerminalIo& io) : stream_(stream), io_(io) {}

    // Acts on one key; gives true when it finished the line.
    bool act(KeyCode key) {
        if (key.special) return act_on_special(key.code);
        switch (key.code) {
            case key_enter: finish(); return true;
            case key_backspace:
            case key_erase_one: erase_one(); return false;
            case key_erase_line:
            case key_escape: erase_line(); return false;
            case key_end_of_file: return false;
            default: store(key.code); return false;
        }
    }

    // The end is the furthest position reached: the line's length.
    void note_furthest() {
        if (stream_.position > stream_.end) stream_.end = stream_.position;
    }

    // After a stop the shell has written on the screen: the part of the line
    // typed so far is written again where the cursor stands now, and the
    // cursor put back at the position, so typing goes on where it shows.
    void write_typed_part_again() {
        for (int index = 0; index < stream_.end; ++index) echo(stream_.buffer[index]);
        for (int index = stream_.end; index > stream_.position; --index) {
            if (!step_back_across_wrap(stream_.buffer[index - 1], false)) echo(streams::backspace);
        }
    }

    // Any change of the terminal since the last key: a new window is taken
    // by the screen; after a stop the line is shown again.
    void catch_up() {
        if (io_.catch_up() == TerminalChange::resumed) write_typed_part_again();
    }

private:
    bool act_on_special(unsigned char scan_code) {
        switch (scan_code) {
            case scan_home: home(); break;
            case scan_left: left(); break;
            case scan_right: right(); break;
            case scan_end: to_end(); break;
            case scan_keypad_slash: store(slash); break;
            default: break;
        }
        return false;
    }

    void echo(unsigned char byte) { io_.screen.write_byte(byte, io_.output); }

    void store(unsigned char byte) {
        if (stream_.position >= streams::longest_typed_line) return;
        stream_.buffer[stream_.position++] = byte;
        echo(byte);
    }

    // A byte whose cell sent the cursor on to the next row is erased where
    // it stands, in the last column of the row above, and the cursor stays
    // there: the screen shows the line that will be read.
    void erase_one() {
        if (stream_.position != stream_.end || stream_.position == 0) return;
        if (!step_back_across_wrap(stream_.buffer[stream_.position - 1], true)) {
            echo(streams::backspace);
            echo(blank);
            echo(streams::backspace);
        }
        --stream_.position;
        --stream_.end;
    }

    void erase_line() {
        to_end();
        while (stream_.end > 0) erase_one();
    }

    void left() {
        if (stream_.position == 0) return;
        --stream_.position;
        if (!step_back_across_wrap(stream_.buffer[stream_.position], false)) echo(streams::backspace);
    }

    // In the first column, the byte just before the cursor stands in the
    // last column of the row above when its cell wrapped the cursor on.
    bool step_back_across_wrap(unsigned char byte_before_cursor, bool blank_the_cell) {
        return io_.screen.cursor().column == io_.screen.window().left &&
               TerminalScreen::fills_a_cell(byte_before_cursor) &&
               io_.screen.back_across_wrap(io_.output, blank_the_cell);
    }

    void home() {
        while (stream_.position > 0) left();
    }

    // Writing the stored byte again moves the cursor over it.
    void right() {
        if (stream_.position >= stream_.end) return;
        echo(stream_.buffer[stream_.position]);
        ++stream_.position;
    }

    void to_end() {
        while (stream_.position < stream_.end) right();
    }

    void finish() {
        echo(streams::carriage_return);
        echo(streams::line_feed);
        stream_.buffer[stream_.end] = streams::carriage_return;
        stream_.buffer[stream_.end + 1] = streams::line_feed;
        stream_.end += 2;
        stream_.position = 0;
    }

    streams::TextStream& stream_;
    TerminalIo& io_;
};

}  // namespace

void enter_line(streams::TextStream& stream, TerminalIo& io) {
    stream.position = 0;
    stream.end = 0;
    LineEditor editor(stream, io);
    for (;;) {
        editor.note_furthest();
        const std::optional<KeyCode> key = decode_key(io.input, io.utf8_terminal);
        if (!key && io.input.has_ended()) {
            stream.position = 0;
            stream.end = 0;
            return;
        }
        io.output.clear();
        // Woken by the terminal or not, a change is taken in before the next
        // echo, so the echo goes where the terminal's cursor stands.
        editor.catch_up();
        const bool finished = key && editor.act(*key);
        if (!io.output.empty()) io.sink.send(io.output);
        if (finished) return;
    }
}

}  // namespace quorvane::console::terminal
