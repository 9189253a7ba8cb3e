#pragma once

namespace quorvane::console::terminal {

// The terminal's answer to the cursor-position query: ESC [ row ; column R.
// Once ESC [ and a digit have come, a reply is digits and ';' up to its R;
// any other byte ends the reply there and is a typed key again, so a
// terminal whose reply never completes cannot take the next key into it.
struct CursorReply {
    enum class Kind {
        none,        // no reply has begun among the bytes
        complete,    // row and column are the report
        broken,      // ended by another byte, or not of the form row ; column
        unfinished,  // its R has not come yet
    };
    Kind kind = Kind::none;
    int row = 0;
    int column = 0;
    int offset = 0;  // where the reply's bytes begin among those searched
    int length = 0;  // how many of them are the reply's
};

// The first reply among the bytes; the bytes around it are typed keys.
CursorReply find_cursor_reply(const unsigned char* bytes, int count);

// The first reply among the bytes read ahead of the keys, taken out of them
// once it has ended, complete or broken, and at the end of the wait for it
// (wait_over) also when it is unfinished: what came of a reply is no typed
// key. The keys around it close up, in order; count is how many are left.
CursorReply take_cursor_reply(unsigned char* bytes, int& count, bool wait_over);

}  // namespace quorvane::console::terminal
