#include "console/vt/read_ahead_input.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace quorvane::console::terminal {
namespace {

// The terminal's bytes as separate reads, one string each; after the last
// the input has ended.
class ScriptedReads final : public ReadAheadInput {
public:
    explicit ScriptedReads(std::vector<std::string> reads) : reads_(std::move(reads)) {}

    std::string keys_left() {
        std::string keys;
        while (const std::optional<unsigned char> byte = take()) keys += static_cast<char>(*byte);
        return keys;
    }

private:
    int read_within(unsigned char* bytes, int room, int) override {
        if (next_read_ == reads_.size()) return -1;
        const std::string& read = reads_[next_read_++];
        const int count = std::min(room, static_cast<int>(read.size()));
        std::memcpy(bytes, read.data(), static_cast<std::size_t>(count));
        return count;
    }

    std::vector<std::string> reads_;
    std::size_t next_read_ = 0;
};

// A reply may come in pieces, split anywhere; it is taken whole, and the
// keys typed before and after it stay, in order.
TEST(CursorReportWait, TakesAReplyInPiecesWholeAndKeepsTheKeysAroundIt) {
    struct Case {
        std::vector<std::string> reads;
        int row;
        int column;
        const char* keys;
    };
    const Case cases[] = {
        {{"\x1b[1", "2;17R", "x"}, 12, 17, "x"},
        {{"\x1b[1", "2;17Rx"}, 12, 17, "x"},
        {{"a\x1b", "[", "3", ";", "4R", "b"}, 3, 4, "ab"},
        {{"\x1b[24;80", "Ryes\r"}, 24, 80, "yes\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        ScriptedReads input(c.reads);
        const std::optional<CursorReply> reply = input.await_cursor_report(1000);
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->row, c.row);
        EXPECT_EQ(reply->column, c.column);
        EXPECT_EQ(input.keys_left(), c.keys);
    }
}

// A reply without a number, or cut off by the end of the input, gives no
// position and is no typed key either.
TEST(CursorReportWait, ABrokenOrUnfinishedReplyGivesNothingAndLeavesTheKeys) {
    struct Case {
        std::vector<std::string> reads;
        const char* keys;
    };
    const Case cases[] = {
        {{"\x1b[7;R", "z"}, "z"},
        {{"\x1b[7", ";R", "z"}, "z"},
        {{"q\x1b[12;"}, "q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        ScriptedReads input(c.reads);
        EXPECT_FALSE(input.await_cursor_report(1000).has_value());
        EXPECT_EQ(input.keys_left(), c.keys);
    }
}

}  // namespace
}  // namespace quorvane::console::terminal
