/*
 * Tests the stream readers against a scripted line source that behaves like the console: each
 * fetch puts the next line, with CR LF, at the start of the buffer and is counted in fetches.
 * type_lines loads a script and opens the stream for input. The tests then check how read_answer,
 * read_number and skip_rest_of_line wait for lines, what they consume, which codes they leave and
 * that they allocate nothing.
 */
#include "streams/text_reading.hpp"

#include <gtest/gtest.h>

#include "support/extended_values.hpp"
#include <string>
#include <vector>

#include "streams/pending_error.hpp"
#include "support/allocation_counter.hpp"

namespace quorvane::streams {
namespace {

// A line source that delivers its lines as the console does: at the start of
// the buffer, with CR LF after the typed bytes; at its end it delivers none.
std::vector<std::string> lines_to_type;
// The index of the next line to deliver; fetches counts every call, including those past the
// script's end.
std::size_t next_line = 0;
int fetches = 0;

void fetch_scripted_line(TextStream& stream) {
    ++fetches;
    // Each fetch empties the buffer first, so a fetch past the end leaves a line of no bytes,
    // which the readers meet as the end of input.
    stream.position = 0;
    stream.end = 0;
    if (next_line == lines_to_type.size()) return;
    const std::string line = lines_to_type[next_line++] + "\r\n";
    line.copy(reinterpret_cast<char*>(stream.buffer), line.size());
    stream.end = static_cast<std::int32_t>(line.size());
}

void open_scripted(TextStream& stream) { stream.fetch_line = fetch_scripted_line; }

class TextReadingTest : public ::testing::Test {
protected:
    // Resets the script, the count and any pending code, then reassigns and reopens the stream, so
    // one test can load several scripts in turn.
    void type_lines(std::vector<std::string> lines) {
        lines_to_type = std::move(lines);
        next_line = 0;
        fetches = 0;
        clear_pending_error();
        assign_stream(stream, 0, open_scripted);
        open_stream(stream, StreamMode::input);
    }
    void TearDown() override { clear_pending_error(); }

    TextStream stream;
};

TEST_F(TextReadingTest, AnswerIsTheFirstByteExactlyAsTyped) {
    struct Case {
        const char* line;
        unsigned char expected;
    };
    // An empty line answers 13, the CR of its line end. A leading blank is itself the answer, and
    // bytes above 127 come back unchanged.
    for (const Case& c : {Case{"", 13}, Case{" y", 32}, Case{"yes", 'y'}, Case{"N", 'N'}, Case{"\xe9t\xe9", 0xe9}}) {
        type_lines({c.line, "next"});
        EXPECT_EQ(read_answer(stream), c.expected) << '"' << c.line << '"';
        skip_rest_of_line(stream);
        EXPECT_EQ(read_answer(stream), 'n') << "the rest of \"" << c.line << "\" is discarded";
        EXPECT_EQ(pending_error(), 0);
    }
}

TEST_F(TextReadingTest, NumberReadSkipsBlanksAcrossLinesAndTakesTheFirstToken) {
    type_lines({"", " \t  ", "   5", "12 34", "7"});
    EXPECT_EQ(read_number(stream), 5.0);
    // The three fetches are the empty line, the blank line and "   5".
    EXPECT_EQ(fetches, 3) << "empty and blank lines make it wait for further lines";
    skip_rest_of_line(stream);
    EXPECT_EQ(read_number(stream), 12.0);
    skip_rest_of_line(stream);
    EXPECT_EQ(read_number(stream), 7.0) << "the 34 went with the end-of-line skip";
    EXPECT_EQ(pending_error(), 0);
}

TEST_F(TextReadingTest, LineFeedInsideALineSplitsItForTheReaders) {
    type_lines({"5\n7 and more"});
    EXPECT_EQ(read_number(stream), 5.0);
    skip_rest_of_line(stream);
    EXPECT_EQ(read_number(stream), 7.0);
    // The LF ends the first line for the readers, and the 7 after it is taken from the same
    // buffer.
    EXPECT_EQ(fetches, 1) << "the 7 is taken without waiting for a line";
    skip_rest_of_line(stream);
    EXPECT_EQ(stream.position, stream.end);
}

TEST_F(TextReadingTest, WhatANumberReadTookIsItsTokenAndTheRestUpToTheLineEnd) {
    struct Case {
        const char* line;
        const char* token;
        const char* rest;
        bool held_more;
    };
    // rest_of_line runs from just after the token to the line end, without the CR LF or the LF. In
    // these cases line_held_more is true exactly when that rest holds more than blanks and tabs.
    for (const Case& c :
         {Case{"1 000", "1", " 000", true}, Case{"3 1/2", "3", " 1/2", true}, Case{"1\t5", "1", "\t5", true},
          Case{"  -2.5", "-2.5", "", false}, Case{"12.75 \t ", "12.75", " \t ", false}, Case{"5\n7", "5", "", false}}) {
        type_lines({c.line});
        read_number(stream);
        const NumberTaken taken = last_number_taken(stream);
        EXPECT_EQ(taken.token, c.token) << '"' << c.line << '"';
        EXPECT_EQ(taken.rest_of_line, c.rest) << '"' << c.line << '"';
        EXPECT_EQ(taken.line_held_more, c.held_more) << '"' << c.line << '"';
    }
    type_lines({"", "  ", "8 9"});
    read_number(stream);
    EXPECT_EQ(last_number_taken(stream).token, "8") << "the token of the line it was found in";
    EXPECT_EQ(last_number_taken(stream).rest_of_line, " 9");
}

TEST_F(TextReadingTest, SkipWithNothingLeftWaitsForALineAndDiscardsIt) {
    type_lines({"anything typed", "later"});
    // With nothing buffered, the skip fetches one whole line and discards it.
    skip_rest_of_line(stream);
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(read_answer(stream), 'l') << "the discarded line is gone, the next one is read";
}

TEST_F(TextReadingTest, TextThatIsNotANumberLeaves106AndKeepsTheRestOfTheLine) {
    type_lines({"12abc rest"});
    EXPECT_EQ(read_number(stream), 0.0);
    EXPECT_EQ(pending_error(), error_not_a_number);
    // The whole "12abc" is consumed and the reader stops at the blank after it, leaving " rest" on
    // the line.
    EXPECT_EQ(stream.buffer[stream.position], ' ');

    type_lines({"-0"});
    EXPECT_TRUE(testing_support::is_negative(read_number(stream)));
}

TEST_F(TextReadingTest, EndOfInputLeaves100AtAReadAndNothingAtTheSkip) {
    // With an empty script the skip leaves no code, but a read that finds no line returns 0 with
    // error_end_of_input.
    type_lines({});
    skip_rest_of_line(stream);
    EXPECT_EQ(pending_error(), 0);

    EXPECT_EQ(read_answer(stream), 0);
    EXPECT_EQ(pending_error(), error_end_of_input);

    type_lines({"", "  "});
    EXPECT_EQ(read_number(stream), 0.0);
    EXPECT_EQ(pending_error(), error_end_of_input);
}

TEST_F(TextReadingTest, ReadsDoNothingWhileACodeIsPending) {
    type_lines({"5"});
    set_pending_error(error_not_a_number);
    EXPECT_EQ(read_answer(stream), 0);
    EXPECT_EQ(read_number(stream), 0.0);
    skip_rest_of_line(stream);
    EXPECT_EQ(fetches, 0);
    EXPECT_EQ(pending_error(), error_not_a_number);
}

TEST_F(TextReadingTest, ReadingNeedsAStreamOpenForInput) {
    type_lines({"5"});
    // A stream reopened for output refuses the read; a stream assigned without being opened counts
    // as closed and refuses before any fetch.
    open_stream(stream, StreamMode::output);
    read_number(stream);
    EXPECT_EQ(pending_error(), error_stream_not_for_input);

    type_lines({"5"});
    assign_stream(stream, 0, open_scripted);
    read_answer(stream);
    EXPECT_EQ(pending_error(), error_stream_closed);
    EXPECT_EQ(fetches, 0);
}

TEST_F(TextReadingTest, ReadingAllocatesNothing) {
    // The script covers blank lines, an exponent, an answer, an exponent far out of range and text
    // that is not a number, so the failing paths are counted too.
    type_lines({"", "  -1.25e3 x", "y", "1e-5000", "abc"});
    const std::size_t before = testing_support::allocations_made();
    read_number(stream);
    skip_rest_of_line(stream);
    read_answer(stream);
    skip_rest_of_line(stream);
    read_number(stream);
    skip_rest_of_line(stream);
    read_number(stream);
    EXPECT_EQ(testing_support::allocations_made(), before);
    EXPECT_EQ(pending_error(), error_not_a_number);
}

}  // namespace
}  // namespace quorvane::streams
