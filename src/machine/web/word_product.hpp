#pragma once

namespace quorvane::machine {

// WebAssembly multiplies 64-bit words only to the low word of the product;
// the compiler makes the product of its 128-bit integers a call to its
// runtime, which four products of 32-bit halves made in place outrun.
inline constexpr bool multiplies_words_whole = false;

}  // namespace quorvane::machine
