#pragma once

namespace quorvane::lifecycle {

// Starts the layers, runs the whole dialogue in this one frame and makes the
// normal exit.
[[noreturn]] void main_program();

}  // namespace quorvane::lifecycle
