/*
 * Keeps the call's return location in the entry point, then runs the routine; a return traps.
 */
#include "outermost_call.hpp"

namespace quorvane::machine {

namespace {
const void* entry_location = nullptr;
}  // namespace

[[gnu::noinline]] void call_as_outermost(void (*routine)()) {
    entry_location = __builtin_return_address(0);
    routine();
    __builtin_trap();
}

const void* entry_point_location() { return entry_location; }

}  // namespace quorvane::machine
