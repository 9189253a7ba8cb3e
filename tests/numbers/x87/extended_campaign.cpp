// A differential campaign of the software extended value against the x87
// unit: every operation on operands drawn from consecutive seeds, compared
// bit for bit with its faults. Prints, per operation and in all, the
// operations made, the operations per second and the mismatches, and the
// first mismatches in full so that each can become a test case.
//
//   extended_campaign [operations [first seed]]      (default 10^7, seed 1)

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "support/extended_differential.hpp"

namespace {

using namespace quorvane::testing_support;

constexpr int operation_count = static_cast<int>(Operation::count);
constexpr int mismatches_shown = 20;

void show(Operation operation, std::uint64_t seed, const Comparison& c) {
    std::printf("mismatch: %s seed %" PRIu64 ": a %04x:%016" PRIx64 " b %04x:%016" PRIx64 " -> x87 %04x:%016" PRIx64
                " faults %u, software %04x:%016" PRIx64 " faults %u\n",
                name_of(operation), seed, c.operands.a.sign_and_exponent, c.operands.a.significand,
                c.operands.b.sign_and_exponent, c.operands.b.significand, c.hardware.bits.sign_and_exponent,
                c.hardware.bits.significand, c.hardware.faults, c.software.bits.sign_and_exponent,
                c.software.bits.significand, c.software.faults);
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t total = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000000;
    const std::uint64_t first_seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    std::uint64_t made[operation_count] = {};
    std::uint64_t mismatched[operation_count] = {};
    int shown = 0;

    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t i = 0; i < total; ++i) {
        const std::uint64_t seed = first_seed + i / operation_count;
        const auto operation = static_cast<Operation>(i % operation_count);
        const Comparison c = compare_operation(operation, operands_for(operation, seed));
        ++made[static_cast<int>(operation)];
        if (!c.same) {
            ++mismatched[static_cast<int>(operation)];
            if (shown++ < mismatches_shown) show(operation, seed, c);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::uint64_t all_mismatches = 0;
    for (int op = 0; op < operation_count; ++op) {
        std::printf("%-16s %12" PRIu64 " operations %8" PRIu64 " mismatches\n", name_of(static_cast<Operation>(op)),
                    made[op], mismatched[op]);
        all_mismatches += mismatched[op];
    }
    std::printf("in all: %" PRIu64 " operations in %.1f s, %.0f operations per second, %" PRIu64 " mismatches\n", total,
                seconds, seconds > 0 ? static_cast<double>(total) / seconds : 0.0, all_mismatches);
    return all_mismatches == 0 ? 0 : 1;
}
