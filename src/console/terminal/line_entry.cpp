/*
 * Edits one typed line on the terminal. Each decoded key goes to LineEditor, which changes the
 * stream's buffer, position and end and gathers its echo bytes in the I/O's output; enter_line
 * sends those bytes after each key. Position is the cursor within the text and end is the text's
 * length. Typing at a moved cursor overwrites the text, and erasing works only at the end. A
 * finished line ends in CR LF, with position back at 0.
 */
#include "console/terminal/line_entry.hpp"

#include "console/terminal/key_decoder.hpp"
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
        // store moves only position; because this runs before every key, end catches up, so typing
        // "a" at 0 makes end 1 before the next key is acted on.
        if (stream_.position > stream_.end) stream_.end = stream_.position;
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
        // When the line is full, further keys are dropped without echo.
        if (stream_.position >= streams::longest_typed_line) return;
        stream_.buffer[stream_.position++] = byte;
        echo(byte);
    }

    void erase_one() {
        // With the cursor moved left, backspace does nothing. The echo BS, blank, BS blanks the
        // cell left of the cursor and leaves the cursor on it.
        if (stream_.position != stream_.end || stream_.position == 0) return;
        echo(streams::backspace);
        echo(blank);
        echo(streams::backspace);
        --stream_.position;
        --stream_.end;
    }

    void erase_line() {
        // Moving to the end comes first, because erase_one acts only when position equals end.
        to_end();
        while (stream_.end > 0) erase_one();
    }

    void left() {
        if (stream_.position == 0) return;
        --stream_.position;
        echo(streams::backspace);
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
        // The whole text up to end is taken, wherever the cursor stands; end is up to date because
        // note_furthest ran before this key.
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
        // When no key comes, the stream is left with an empty buffer, unlike an entered empty
        // line, whose CR LF makes end 2.
        if (!key) {
            stream.position = 0;
            stream.end = 0;
            return;
        }
        // Clearing for each key makes that key's echo go out in one send; a key with no echo sends
        // nothing.
        io.output.clear();
        const bool finished = editor.act(*key);
        if (!io.output.empty()) io.sink.send(io.output);
        if (finished) return;
    }
}

}  // namespace quorvane::console::terminal
