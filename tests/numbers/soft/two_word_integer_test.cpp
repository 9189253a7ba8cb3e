#include "numbers/soft/two_word_integer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

// The two-word integer stands in for unsigned __int128 where the compiler
// has none. Where it has one, every operation is compared with it; on every
// processor the operations are also checked against each other by the
// identities of exact integer arithmetic, so that a build without the
// reference (32-bit ARM) still checks its own.

namespace quorvane::testing_support {
namespace {

using numbers::soft::TwoWordInteger;

// Words at the edges of the carries and borrows, then random ones.
std::vector<TwoWordInteger> operands() {
    const std::uint64_t edges[] = {0,
                                   1,
                                   2,
                                   3,
                                   5,
                                   10,
                                   0x7FFFFFFFu,
                                   0x80000000u,
                                   0xFFFFFFFFu,
                                   0x100000000u,
                                   0x3333333333333333u,
                                   0x7FFFFFFFFFFFFFFFu,
                                   0x8000000000000000u,
                                   0xFFFFFFFFFFFFFFFEu,
                                   0xFFFFFFFFFFFFFFFFu};
    std::vector<TwoWordInteger> values;
    for (const std::uint64_t high : edges) {
        for (const std::uint64_t low : edges) values.emplace_back(high, low);
    }
    std::mt19937_64 random(20261217);
    for (int count = 0; count < 80; ++count) {
        const std::uint64_t high = random() >> (random() % 64);
        values.emplace_back(count % 2 == 0 ? 0 : high, random() >> (random() % 64));
    }
    return values;
}

#if defined(__SIZEOF_INT128__)
using Reference = unsigned __int128;
Reference reference_of(TwoWordInteger x) { return (Reference{x.high()} << 64) | x.low(); }

TEST(TwoWordInteger, EveryOperationGivesWhatTheCompilersOwnTypeGives) {
    const std::vector<TwoWordInteger> values = operands();
    for (const TwoWordInteger a : values) {
        const Reference ra = reference_of(a);
        for (const int places : {0, 1, 31, 32, 63, 64, 65, 100, 127}) {
            ASSERT_EQ(reference_of(a << places), ra << places) << places;
            ASSERT_EQ(reference_of(a >> places), ra >> places) << places;
        }
        for (const TwoWordInteger b : values) {
            const Reference rb = reference_of(b);
            ASSERT_EQ(reference_of(a + b), ra + rb);
            ASSERT_EQ(reference_of(a - b), ra - rb);
            ASSERT_EQ(reference_of(a * b), ra * rb);
            ASSERT_EQ(reference_of(a | b), ra | rb);
            ASSERT_EQ(reference_of(a & b), ra & rb);
            ASSERT_EQ(a == b, ra == rb);
            ASSERT_EQ(a < b, ra < rb);
            ASSERT_EQ(a > b, ra > rb);
            if (rb == 0) continue;
            ASSERT_EQ(reference_of(a / b), ra / rb);
            ASSERT_EQ(reference_of(a % b), ra % rb);
        }
    }
}
#endif

// q * d + r with r < d divides back into q and r, whatever the words; a
// product of two single words is exact and divides back into either.
TEST(TwoWordInteger, QuotientsAndProductsUndoEachOther) {
    const std::vector<TwoWordInteger> values = operands();
    for (const TwoWordInteger d : values) {
        if (d == 0) continue;
        for (const TwoWordInteger x : values) {
            const TwoWordInteger q = x / d, r = x % d;
            ASSERT_TRUE(r < d);
            ASSERT_EQ(q * d + r, x);
            if (d.high() == 0 && x.high() == 0) {
                const TwoWordInteger product = TwoWordInteger{x.low()} * d;
                ASSERT_EQ(product / d, TwoWordInteger{x.low()});
                ASSERT_EQ(product % d, TwoWordInteger{0});
            }
        }
    }
    EXPECT_EQ(TwoWordInteger{0xFFFFFFFFFFFFFFFFu} * TwoWordInteger{0xFFFFFFFFFFFFFFFFu},
              TwoWordInteger(0xFFFFFFFFFFFFFFFEu, 1));
    EXPECT_EQ((TwoWordInteger{1} << 127) >> 127, TwoWordInteger{1});
    EXPECT_EQ(TwoWordInteger(0, 0) - TwoWordInteger{1}, TwoWordInteger(~std::uint64_t{0}, ~std::uint64_t{0}));
}

}  // namespace
}  // namespace quorvane::testing_support
