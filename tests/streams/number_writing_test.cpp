/*
 * Checks write_number on a stream set to output by hand and never opened, then reads back the
 * bytes held in its buffer. A pending error code must leave the buffer untouched.
 */
#include "streams/number_writing.hpp"

#include <gtest/gtest.h>

#include <string>

#include "streams/pending_error.hpp"

namespace quorvane::streams {
namespace {

class WriteNumber : public testing::Test {
protected:
    void SetUp() override {
        clear_pending_error();
        stream.mode = StreamMode::output;
    }
    void TearDown() override { clear_pending_error(); }
    std::string placed() const {
        return std::string(reinterpret_cast<const char*>(stream.buffer), static_cast<std::size_t>(stream.position));
    }
    TextStream stream;
};

TEST_F(WriteNumber, PlacesTheTextWithItsBlanksOnce) {
    // With a field of 7 and 3 decimals, "-0.005" has six characters, so one blank goes in front;
    // "0.50" is wider than its field of 2 and gets no blank.
    write_number(stream, 7, 3, -0.0045);
    write_number(stream, 2, 2, 0.5);
    EXPECT_EQ(placed(), " -0.0050.50");
    EXPECT_EQ(pending_error(), 0);
}

TEST_F(WriteNumber, PlacesNothingWhileACodeIsPending) {
    set_pending_error(error_not_a_number);
    write_number(stream, 2, 2, 1.0);
    EXPECT_EQ(stream.position, 0);
    EXPECT_EQ(pending_error(), error_not_a_number);
}

}  // namespace
}  // namespace quorvane::streams
