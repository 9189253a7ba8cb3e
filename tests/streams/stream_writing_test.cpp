/*
 * Drives the writing calls on a stream opened for output over the recording stream, whose
 * recorded_output keeps the text handed over and the number of hand-overs, while held() reads what
 * is still buffered. Together they pin down field widths, the moment a full buffer is passed on,
 * the CR LF line end with its flush, and that a pending code or a stream not open for output stops
 * every write. The last test swaps in a stop that throws, so it can see the check clear the code
 * before stopping.
 */
#include "streams/stream_writing.hpp"

#include <gtest/gtest.h>

#include <string>

#include "streams/pending_error.hpp"
#include "support/recording_stream.hpp"

namespace quorvane::streams {
namespace {

using testing_support::open_recording;
using testing_support::recorded_output;

class StreamWritingTest : public ::testing::Test {
protected:
    // The recording and the pending code outlive a single test, so both are cleared before the
    // stream is assigned and opened.
    void SetUp() override {
        recorded_output.clear();
        clear_pending_error();
        assign_stream(stream, 1, open_recording);
        open_stream(stream, StreamMode::output);
    }
    void TearDown() override { clear_pending_error(); }

    std::string held() const {
        return {reinterpret_cast<const char*>(stream.buffer), static_cast<std::size_t>(stream.position)};
    }

    TextStream stream;
};

TEST_F(StreamWritingTest, FieldWidthPutsBlanksInFrontOfShortTextsOnly) {
    struct Case {
        int field_width;
        const char* expected;
    };
    // Blanks go only in front of a text shorter than its field; a width of 0, or one no wider than
    // the text, places the text as it is.
    for (const Case& c : {Case{5, "   ab"}, Case{0, "ab"}, Case{2, "ab"}, Case{1, "ab"}}) {
        stream.position = 0;
        write_literal(stream, c.field_width, "ab");
        EXPECT_EQ(held(), c.expected) << "field width " << c.field_width;
    }
    stream.position = 0;
    write_character(stream, 3, 'x');
    EXPECT_EQ(held(), "  x");
}

TEST_F(StreamWritingTest, LiteralLongerThanTheFreeSpaceIsShownWhole) {
    write_literal(stream, 0, std::string(100, 'a'));
    const std::string long_text = std::string(255, 'b');
    write_literal(stream, 0, long_text);
    write_literal(stream, 0, long_text);
    // 610 bytes: the buffer was passed on twice in mid-write, the rest is held.
    EXPECT_EQ(recorded_output.hand_overs, 2);
    EXPECT_EQ(recorded_output.shown + held(), std::string(100, 'a') + long_text + long_text);
    // The buffer holds stream_buffer_size bytes, which is 256 as the next test shows, so 610 - 2 *
    // 256 leaves 98 bytes still held.
    EXPECT_EQ(stream.position, 610 - 2 * stream_buffer_size);
}

TEST_F(StreamWritingTest, ExactlyFullBufferIsPassedOnByTheNextPlacing) {
    write_literal(stream, 0, std::string(200, 'a'));
    write_literal(stream, 0, std::string(56, 'b'));
    // 200 + 56 bytes fill the buffer exactly, yet nothing is handed over until a further byte
    // needs room.
    EXPECT_EQ(stream.position, stream_buffer_size);
    EXPECT_EQ(recorded_output.hand_overs, 0);

    write_character(stream, 0, 'c');
    EXPECT_EQ(recorded_output.hand_overs, 1);
    EXPECT_EQ(held(), "c");

    // After the 'c', 255 more bytes fill the buffer to 256 again, so the first blank of the next
    // write forces the second hand-over.
    write_literal(stream, 0, std::string(255, 'd'));
    write_literal(stream, 0, "");
    EXPECT_EQ(recorded_output.hand_overs, 1) << "an empty literal places nothing, so nothing is passed on";
    write_literal(stream, 4, "e");
    EXPECT_EQ(recorded_output.hand_overs, 2) << "blanks are placed like any other byte";
    EXPECT_EQ(held(), "   e");
}

TEST_F(StreamWritingTest, LineEndPlacesCrLfAndFlushes) {
    write_literal(stream, 0, "y = ");
    flush(stream);
    write_literal(stream, 0, "2.00");
    // The flush has already handed over "y = "; the line end hands over the rest with its CR LF,
    // which makes two hand-overs and leaves the buffer empty.
    write_line_end(stream);
    EXPECT_EQ(recorded_output.shown, "y = 2.00\r\n");
    EXPECT_EQ(recorded_output.hand_overs, 2);
    EXPECT_EQ(stream.position, 0);
}

TEST_F(StreamWritingTest, NothingIsPlacedWhileACodeIsPending) {
    write_literal(stream, 0, "kept");
    set_pending_error(error_not_a_number);
    write_literal(stream, 0, "lost");
    write_character(stream, 0, '(');
    write_line_end(stream);
    EXPECT_EQ(held(), "kept");
    EXPECT_EQ(recorded_output.hand_overs, 0);
    EXPECT_EQ(pending_error(), error_not_a_number);
}

TEST_F(StreamWritingTest, WritingNeedsAStreamOpenForOutput) {
    struct Case {
        StreamMode mode;
        ErrorCode expected;
    };
    for (const Case& c :
         {Case{StreamMode::closed, error_stream_closed}, Case{StreamMode::input, error_stream_not_for_output}}) {
        // Operations 0, 1 and 2 are a literal, a character and a line end. The code is cleared and
        // the stream assigned afresh each time, so each operation leaves its own code, and a
        // stream assigned but not opened counts as closed.
        for (int operation = 0; operation < 3; ++operation) {
            clear_pending_error();
            assign_stream(stream, 1, open_recording);
            if (c.mode != StreamMode::closed) open_stream(stream, c.mode);
            if (operation == 0) write_literal(stream, 0, "ab");
            if (operation == 1) write_character(stream, 0, 'a');
            if (operation == 2) write_line_end(stream);
            EXPECT_EQ(pending_error(), c.expected) << "operation " << operation;
            EXPECT_EQ(stream.position, 0);
        }
    }
}

// A stop that hands control back to the test instead of ending the process.
struct Stopped {
    ErrorCode number;
    ErrorCode pending_at_stop;
    const void* location;
};

// Records the code still pending when the stop ran, which lets the test see it was cleared
// beforehand; the third argument is not used.
void throwing_stop(ErrorCode number, const void* location, const void*) {
    throw Stopped{number, pending_error(), location};
}

TEST_F(StreamWritingTest, IoCheckClearsTheCodeBeforeItStops) {
    install_error_stop(throwing_stop);
    stop_on_pending_error();  // nothing pending: returns

    set_pending_error(error_not_a_number);
    try {
        stop_on_pending_error();
        FAIL() << "the check returned with a code pending";
    } catch (const Stopped& stop) {
        EXPECT_EQ(stop.number, error_not_a_number);
        EXPECT_EQ(stop.pending_at_stop, 0);
        EXPECT_NE(stop.location, nullptr);
    }
    EXPECT_EQ(pending_error(), 0);
}

}  // namespace
}  // namespace quorvane::streams
