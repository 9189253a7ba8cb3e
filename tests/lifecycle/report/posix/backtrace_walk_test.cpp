#include "lifecycle/report/backtrace_walk.hpp"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "lifecycle/faults/fault_handler.hpp"
#include "lifecycle/run/fault_exit.hpp"
#include "support/child_process.hpp"
#include "support/laid_out_frame.hpp"

// Walks over frame records laid out by hand, at rising addresses as real
// frames are, each as the processor lays its frames out.

namespace quorvane::testing_support {
namespace {

constexpr int chain_length = 300;

using Frame = LaidOutFrame;

struct FrameChain {
    Frame frames[chain_length];

    // Frame i returns to location 0x1000 + i and links to frame i + 1; the
    // last one links to null.
    FrameChain() {
        for (int index = 0; index < chain_length; ++index) {
            frames[index].hold(index + 1 < chain_length ? frame(index + 1) : nullptr, location(index));
        }
    }
    const unsigned char* frame(int index) const { return frames[index].address(); }
    static const void* location(int index) { return reinterpret_cast<const void*>(std::uintptr_t{0x1000} + index); }
};

std::vector<const void*> walked;

void note_line(const void* return_location) { walked.push_back(return_location); }

std::vector<const void*> walk(const void* frame, bool to_character_device) {
    walked.clear();
    lifecycle::walk_backtrace(frame, to_character_device, note_line);
    return walked;
}

TEST(BacktraceWalk, GivesReturnLocationsInnermostFirstUpToTheLimits) {
    FrameChain chain;
    const std::vector<const void*> on_pipe = walk(chain.frame(0), false);
    ASSERT_EQ(on_pipe.size(), 257u);
    for (int index = 0; index < 257; ++index) EXPECT_EQ(on_pipe[index], FrameChain::location(index));
    EXPECT_EQ(walk(chain.frame(0), true).size(), 9u);
    EXPECT_EQ(walk(chain.frame(chain_length - 3), false).size(), 3u) << "ends at the null frame link";
}

TEST(BacktraceWalk, EndsAtANullReturnLocationAFrameThatDoesNotRiseAndANullErrorFrame) {
    FrameChain chain;
    chain.frames[2].hold(chain.frame(3), nullptr);
    EXPECT_EQ(walk(chain.frame(0), false).size(), 2u);

    FrameChain looping;
    looping.frames[2].hold(looping.frame(1), FrameChain::location(2));
    EXPECT_EQ(walk(looping.frame(0), false).size(), 3u);

    FrameChain self_linked;
    self_linked.frames[0].hold(self_linked.frame(0), FrameChain::location(0));
    EXPECT_EQ(walk(self_linked.frame(0), false).size(), 1u);

    EXPECT_EQ(walk(nullptr, false).size(), 0u);
}

// Code built without frame pointers uses the register for anything, so a
// link taken inside it may name an odd address; the walk ends there rather
// than reading a record that was never one.
TEST(BacktraceWalk, EndsAtAMisalignedLink) {
    FrameChain chain;
    chain.frames[1].hold(chain.frame(2) + 1, FrameChain::location(1));
    EXPECT_EQ(walk(chain.frame(0), false).size(), 2u);
    EXPECT_EQ(walk(chain.frame(0) + alignof(void*) / 2, false).size(), 0u) << "a misaligned error frame";
}

// A link into memory that cannot be read ends the walk silently, with the
// lines before it kept, and the run goes on. The frames stand at the end of
// one page and the last links to the page above, which is not readable; it
// needs the fault handler, so it runs in a child.
TEST(BacktraceWalk, AFrameThatCannotBeReadEndsTheWalkSilently) {
    const ChildRun run = run_in_child([] {
        lifecycle::install_fault_handler(lifecycle::run_fault_exit);
        const auto page_size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        auto* pages = static_cast<unsigned char*>(
            ::mmap(nullptr, 2 * page_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        ::mprotect(pages + page_size, page_size, PROT_NONE);
        // The fourth frame's record would lie at the start of the page
        // above, whatever the processor's layout.
        auto* frames = reinterpret_cast<Frame*>(pages + page_size) - 3;
        for (int index = 0; index < 3; ++index) {
            frames[index].hold(frames[index].address() + sizeof(Frame), FrameChain::location(index));
        }
        const char lines = static_cast<char>('0' + walk(frames[0].address(), false).size());
        ::write(STDOUT_FILENO, &lines, 1);
    });
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.output, "3");
}

}  // namespace
}  // namespace quorvane::testing_support
