#pragma once

#include <cstring>

namespace quorvane::console::terminal {

// The bytes of one display or one key's echo, gathered so that they go to
// the terminal in a single write. Each single-character write adds at most
// a glyph and a CR LF, a step back across a wrap at most an ESC [ A, an
// ESC [ n C and an ESC [ K; the capacity covers the largest echo of one key
// (an erase of a whole 254-byte line from its start: 254 rewritten bytes,
// then three writes or one step back per erased byte; or the line written
// again after a stop, then as many steps back), with room to spare.
class ScreenOutput {
public:
    static constexpr int most_per_character_write = 3 + 2;
    static constexpr int most_per_step_back = 3 + 8 + 3;
    static constexpr int capacity = 8192;
    static_assert(capacity >= (254 + 3 * 254) * most_per_character_write);
    static_assert(capacity >= 2 * 254 * most_per_character_write + 254 * most_per_step_back);

    void append(const char* bytes, int count) {
        std::memcpy(stored + length, bytes, static_cast<std::size_t>(count));
        length += count;
    }
    void append(unsigned char byte) { stored[length++] = static_cast<char>(byte); }
    void clear() { length = 0; }

    const char* bytes() const { return stored; }
    int size() const { return length; }
    bool empty() const { return length == 0; }

private:
    char stored[capacity];
    int length = 0;
};

}  // namespace quorvane::console::terminal
