#pragma once

// call_as_outermost(routine): calls the routine with the frame link
// cleared, so that its frame is the last one a backtrace walks. Clearing the
// frame link register is the processor's own business; each processor
// supplies it in its folder of this layer.
#if defined(__EMSCRIPTEN__)
#include "lifecycle/run/web/outermost_call.hpp"
#elif defined(__x86_64__)
#include "lifecycle/x86_64/outermost_call.hpp"
#elif defined(__aarch64__)
#include "lifecycle/aarch64/outermost_call.hpp"
#elif defined(__arm__)
#include "lifecycle/arm/outermost_call.hpp"
#elif defined(__riscv) && __riscv_xlen == 64
#include "lifecycle/riscv64/outermost_call.hpp"
#else
#error "no outermost call for this processor"
#endif
