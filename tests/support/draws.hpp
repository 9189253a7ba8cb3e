#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvane::testing_support {

// splitmix64, the one generator of the tests, the campaigns and the
// dialogue generator: small, and of their own, so that a seed names the
// same draws on every machine and with every standard library.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // 0 to bound - 1; the remainder's slight lean to the low values is of
    // no matter to a test.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    bool one_in(int odds) { return below(odds) == 0; }
    template <typename Choice, std::size_t count>
    const Choice& pick(const Choice (&choices)[count]) {
        return choices[static_cast<std::size_t>(below(static_cast<int>(count)))];
    }

private:
    std::uint64_t state_;
};

}  // namespace quorvane::testing_support
