#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "console/descriptors/descriptor_reading.hpp"
#include "console/plain/plain_binding.hpp"
#include "streams/text_stream.hpp"

namespace quorvane::console {
namespace {

// The plain line reader over bytes in memory, handed over in pieces of at
// most piece_size bytes, as a pipe may deliver them.
std::string input_bytes;
std::size_t input_next = 0;
std::size_t piece_size = 4096;

long read_from_memory(int, void* bytes, std::size_t capacity) {
    std::size_t taken = std::min({capacity, piece_size, input_bytes.size() - input_next});
    std::memcpy(bytes, input_bytes.data() + input_next, taken);
    input_next += taken;
    return static_cast<long>(taken);
}

class PlainLineReader : public ::testing::Test {
protected:
    void SetUp() override { replace_descriptor_read(read_from_memory); }
    void TearDown() override { replace_descriptor_read(nullptr); }

    void open_on(std::string bytes, std::size_t piece = 4096) {
        input_bytes = std::move(bytes);
        input_next = 0;
        piece_size = piece;
        streams::assign_stream(stream, 0, open_on_plain_descriptor);
        streams::open_stream(stream, streams::StreamMode::input);
    }

    // Every line the reader delivers, as delivered, until it delivers none.
    std::vector<std::string> delivered_lines() {
        std::vector<std::string> lines;
        for (;;) {
            stream.fetch_line(stream);
            if (stream.end == 0) return lines;
            EXPECT_EQ(stream.position, 0);
            lines.emplace_back(reinterpret_cast<const char*>(stream.buffer), static_cast<std::size_t>(stream.end));
        }
    }

    streams::TextStream stream;
};

TEST_F(PlainLineReader, CutsLinesAtEachLineFeedAndEndsThemCrLf) {
    const std::string long_line(300, 'a');
    struct Case {
        std::string input;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"1\n2\n", {"1\r\n", "2\r\n"}},
        {"1\r\n\r\n", {"1\r\n", "\r\n"}},
        {"no line feed", {"no line feed\r\n"}},
        // Only the one CR right before the LF belongs to the line end.
        {"1\r\r\n", {"1\r\r\n"}},
        {long_line + "\nnext\n", {std::string(254, 'a') + "\r\n", "next\r\n"}},
        // A CR that falls beyond the 254 bytes kept is dropped with the rest.
        {std::string(254, 'b') + "\r\n", {std::string(254, 'b') + "\r\n"}},
        {std::string(253, 'c') + "\r\r\n", {std::string(253, 'c') + "\r\r\n"}},
    };
    for (const Case& each : cases) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{4096}}) {
            open_on(each.input, piece);
            EXPECT_EQ(delivered_lines(), each.lines)
                << "input of " << each.input.size() << " bytes, pieces of " << piece;
        }
    }
}

// Opened afresh, the stream starts on the source as it is now: nothing read
// ahead from before is delivered again, and an earlier end is forgotten.
TEST_F(PlainLineReader, StartsAfreshWhenOpenedAgain) {
    open_on("first\nleft over\n");
    stream.fetch_line(stream);
    open_on("second\n");
    EXPECT_EQ(delivered_lines(), std::vector<std::string>{"second\r\n"});
    open_on("third\n");
    EXPECT_EQ(delivered_lines(), std::vector<std::string>{"third\r\n"});
}

}  // namespace
}  // namespace quorvane::console
