#pragma once

#include <string_view>

namespace quorvane::console {

// Follows the program's output as it is displayed, line by line, and keeps
// the last line that held any text: right after an equation and the empty
// line that closes it, that is the equation as the screen shows it, whole,
// however the screen wrapped it. Fixed storage: nothing is allocated.
class ShownLines {
public:
    // Longer than any line the conversation writes; a longer line would be
    // kept cut to this many bytes.
    static constexpr int longest_kept_line = 1024;

    void take(const unsigned char* bytes, int count);
    // What follows starts on a line of its own, as after a screen clear:
    // the text of an unfinished line does not run on into the next.
    void start_afresh();
    std::string_view last_line_with_text() const;

private:
    char unfinished_[longest_kept_line] = {};
    int unfinished_length_ = 0;
    char last_[longest_kept_line] = {};
    int last_length_ = 0;
};

}  // namespace quorvane::console
