#pragma once

namespace quorvane::machine {

// The processor multiplies 32-bit words; a product of two 64-bit words is
// made of four products of their halves.
inline constexpr bool multiplies_words_whole = false;

}  // namespace quorvane::machine
