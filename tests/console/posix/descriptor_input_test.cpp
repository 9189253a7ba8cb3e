#include "console/posix/descriptor_input.hpp"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>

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

}  // namespace
}  // namespace quorvane::testing_support
