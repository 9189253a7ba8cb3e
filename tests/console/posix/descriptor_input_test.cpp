#include "console/posix/descriptor_input.hpp"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "support/failing_read.hpp"

namespace quorvane::testing_support {
namespace {

// After poll has said the terminal is ready, a read may still be
// interrupted, or find nothing when another program left the terminal
// non-blocking; neither is the hang-up that ends the input for good.
TEST(DescriptorInput, ReadThatFailsAfterPollSaidReadyIsMadeAgain) {
    for (const int failure : {EINTR, EAGAIN}) {
        SCOPED_TRACE(failure == EINTR ? "EINTR" : "EAGAIN");
        int keys[2];
        ASSERT_EQ(::pipe(keys), 0);
        ASSERT_EQ(::write(keys[1], "ab", 2), 2);
        console::terminal::DescriptorInput input;
        input.attach(keys[0], -1);
        FailingRead::install(2, failure);
        EXPECT_EQ(input.take(), 'a');
        EXPECT_EQ(input.take_soon(), 'b');
        console::replace_descriptor_read(nullptr);
        ::close(keys[0]);
        ::close(keys[1]);
    }
}

// A terminal whose reply to the cursor query breaks off, or never ends,
// must not take the keys typed meanwhile into it.
TEST(DescriptorInput, AReplyThatBreaksOffOrNeverEndsLeavesTheKeys) {
    struct Case {
        const char* before_wait;
        const char* after_wait;
        const char* keys;
    };
    const Case cases[] = {
        {"\x1b[12;a", "", "a"},
        {"5\x1b[12;5R6", "", "56"},
        {"\x1b[12;", "a", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before_wait + 1);
        int keys[2];
        ASSERT_EQ(::pipe(keys), 0);
        const std::string before = c.before_wait;
        ASSERT_EQ(::write(keys[1], before.data(), before.size()), static_cast<ssize_t>(before.size()));
        console::terminal::DescriptorInput input;
        input.attach(keys[0], -1);
        input.await_cursor_report(20);
        const std::string after = c.after_wait;
        ASSERT_EQ(::write(keys[1], after.data(), after.size()), static_cast<ssize_t>(after.size()));
        ::close(keys[1]);
        std::string taken;
        while (const std::optional<unsigned char> byte = input.take()) taken += static_cast<char>(*byte);
        EXPECT_EQ(taken, c.keys);
        ::close(keys[0]);
    }
}

}  // namespace
}  // namespace quorvane::testing_support
