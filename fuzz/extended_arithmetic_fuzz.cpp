// The software extended value against the x87 unit on operands libFuzzer
// chooses: the first byte picks the operation and how the rest is read,
// either as two 80-bit values (made canonical: the integer bit set exactly
// when the exponent field is not 0) or as a seed of the operand generator
// that aims at ties and at the edges of the ranges. Any difference in bits
// or faults stops the run with both results.

#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/extended_differential.hpp"

namespace {

using namespace quorvane::testing_support;

Bits80 canonical_from(const std::uint8_t* bytes) {
    Bits80 bits{};
    std::memcpy(&bits.significand, bytes, 8);
    std::memcpy(&bits.sign_and_exponent, bytes + 8, 2);
    if ((bits.sign_and_exponent & 0x7fff) != 0) {
        bits.significand |= 0x8000000000000000ULL;
    } else {
        bits.significand &= 0x7fffffffffffffffULL;
    }
    return bits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const auto operation = static_cast<Operation>((data[0] & 0x7f) % static_cast<int>(Operation::count));
    OperandPair operands{};
    if ((data[0] & 0x80) != 0) {
        std::uint64_t seed = 0;
        std::memcpy(&seed, data + 1, size - 1 < 8 ? size - 1 : 8);
        operands = operands_for(operation, seed);
    } else {
        std::uint8_t bytes[20] = {};
        std::memcpy(bytes, data + 1, size - 1 < 20 ? size - 1 : 20);
        operands = {canonical_from(bytes), canonical_from(bytes + 10)};
        // A conversion from double reads the first 8 bytes as the double.
        if (operation == Operation::from_double) std::memcpy(&operands.a.significand, bytes, 8);
    }
    if (!program_takes(operation, operands.a)) return 0;
    const Comparison c = compare_operation(operation, operands);
    if (!c.same) {
        std::fprintf(stderr,
                     "mismatch: %s of %04x:%016" PRIx64 " and %04x:%016" PRIx64 ": x87 %04x:%016" PRIx64
                     " faults %u, software %04x:%016" PRIx64 " faults %u\n",
                     name_of(operation), operands.a.sign_and_exponent, operands.a.significand,
                     operands.b.sign_and_exponent, operands.b.significand, c.hardware.bits.sign_and_exponent,
                     c.hardware.bits.significand, c.hardware.faults, c.software.bits.sign_and_exponent,
                     c.software.bits.significand, c.software.faults);
        std::abort();
    }
    return 0;
}
