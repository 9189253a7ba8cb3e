/*
 * Collects bytes into the unfinished line until a line feed, which copies that line to the kept
 * one only when it holds text; carriage returns are dropped wherever they appear.
 */
#include "console/shown_lines.hpp"

#include <algorithm>

#include "streams/control_bytes.hpp"

namespace quorvane::console {

void ShownLines::take(const unsigned char* bytes, int count) {
    for (int index = 0; index < count; ++index) {
        const unsigned char byte = bytes[index];
        // A line ends CR LF; the line feed is what finishes it.
        if (byte == streams::carriage_return) continue;
        if (byte == streams::line_feed) {
            // An empty line leaves the kept line as it is, so "x = 1" CR LF CR LF still gives "x =
            // 1".
            if (unfinished_length_ > 0) {
                std::copy_n(unfinished_, unfinished_length_, last_);
                last_length_ = unfinished_length_;
            }
            unfinished_length_ = 0;
            continue;
        }
        // Bytes past 1024 in one line are dropped.
        if (unfinished_length_ < longest_kept_line) unfinished_[unfinished_length_++] = static_cast<char>(byte);
    }
}

void ShownLines::start_afresh() { unfinished_length_ = 0; }

std::string_view ShownLines::last_line_with_text() const { return {last_, static_cast<std::size_t>(last_length_)}; }

}  // namespace quorvane::console
