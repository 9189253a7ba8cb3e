#pragma once

namespace quorvane::machine {

// The processor multiplies two 64-bit words into their whole 128-bit
// product in two instructions (mulhu and mul), which the compiler makes of
// the product of its 128-bit integers.
inline constexpr bool multiplies_words_whole = true;

}  // namespace quorvane::machine
