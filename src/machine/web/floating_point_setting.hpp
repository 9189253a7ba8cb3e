#pragma once

namespace quorvane::machine {

// WebAssembly's arithmetic on doubles always rounds to nearest, ties to
// even, keeps its subnormals and never traps: there is no setting to load.
// The extended arithmetic is the program's own here and decides its stops
// itself.
[[gnu::always_inline]] inline void load_floating_point_setting() {}

}  // namespace quorvane::machine
