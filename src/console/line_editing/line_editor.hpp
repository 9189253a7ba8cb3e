#pragma once

#include "console/line_editing/key_code.hpp"
#include "console/line_editing/line_screen.hpp"
#include "streams/text_stream.hpp"

namespace quorvane::console::line_editing {

// The line being typed, in the input stream's buffer, and its echo on the
// screen, the same on every console: typing overwrites at the position;
// erasing works only at the end of the line; Esc and Ctrl+Y erase the whole
// line, Ctrl+Z does nothing; the line holds at most 254 bytes. The buffer
// holds the line's bytes from 0 to end - 1; position is where the next
// typed byte goes.
class LineEditor {
public:
    // Begins an empty line: position and end 0.
    LineEditor(streams::TextStream& stream, LineScreen& screen);

    // Acts on one key; true when the key was Enter, which echoes a line end
    // and leaves the line in the buffer with CR LF at its end, position 0.
    bool act(KeyCode key);

    // After a stop the shell has written on the screen: the part of the
    // line typed so far is written again where the cursor stands now, and
    // the cursor put back at the position, so typing goes on where it shows.
    void write_typed_part_again();

private:
    void store(unsigned char byte);
    void erase_one();
    void erase_line();
    void left();
    void right();
    void home();
    void to_end();
    void finish();
    bool step_back_across_wrap(unsigned char byte_before_cursor, bool blank_the_cell);

    streams::TextStream& stream_;
    LineScreen& screen_;
};

}  // namespace quorvane::console::line_editing
