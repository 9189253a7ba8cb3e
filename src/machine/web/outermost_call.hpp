#pragma once

namespace quorvane::machine {

// WebAssembly keeps return locations where the program cannot read them,
// so the report's backtrace comes from the engine's stack trace
// (lifecycle/report/web/error_backtrace.cpp), and it ends at the routine called here: the last
// line is the location in this call to which the routine would return. The
// routine must not return.
[[noreturn]] void call_as_outermost(void (*routine)());

// Where the call of the outermost routine stands in the entry point; null
// before the call.
const void* entry_point_location();

}  // namespace quorvane::machine
