#include <cstdint>

#include "lifecycle/report/error_backtrace.hpp"
#include "machine/web/outermost_call.hpp"

extern "C" {
// The code locations of the frames on the stack, innermost first, from the
// caller of the routine that asks (web/code_locations.js); gives how many
// were stored.
int quorvane_code_locations(std::uint32_t* locations, int capacity);
}

namespace quorvane::lifecycle {

namespace {

// More than the longest walk, with room for the frames of the stop itself
// and of the report inside it.
constexpr int most_locations = backtrace_lines_elsewhere + 64;
std::uint32_t stack_locations[most_locations];

std::uint32_t location_value(const void* location) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(location));
}

}  // namespace

// The frames lie in the engine's stack trace, not in memory: the frame of
// the error is the one that stands at the error location, and each frame
// further out is its caller. The walk ends after the frame whose caller is
// the entry point, with the same limits as everywhere.
void walk_error_backtrace(const void* error_location, const void*, bool to_character_device,
                          BacktraceLineWriter write_line) {
    const int line_limit = to_character_device ? backtrace_lines_on_character_device : backtrace_lines_elsewhere;
    const int count = quorvane_code_locations(stack_locations, most_locations);
    const std::uint32_t entry = location_value(machine::entry_point_location());
    int index = 0;
    while (index < count && stack_locations[index] != location_value(error_location)) ++index;
    int written = 0;
    for (++index; index < count && written < line_limit; ++index) {
        if (stack_locations[index] == entry) return;
        write_line(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(stack_locations[index])));
        ++written;
    }
}

}  // namespace quorvane::lifecycle
