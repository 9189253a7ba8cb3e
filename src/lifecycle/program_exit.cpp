#include "lifecycle/program_exit.hpp"

#include <unistd.h>

#include "console/console_binding.hpp"
#include "console/stream_writing.hpp"

namespace quorvane::lifecycle {

namespace {

struct RunTimeError {
    console::ErrorCode number = 0;
    const void* location = nullptr;
    const void* frame = nullptr;
};

RunTimeError recorded_error;
int exit_code = 0;

[[noreturn]] void exit_sequence() {
    console::release_console();
    console::write_end(console::standard_output());
    _exit(exit_code);
}

}  // namespace

void run_time_error_stop(console::ErrorCode number, const void* location, const void* frame) {
    recorded_error = {number, location, frame};
    exit_code = number;
    exit_sequence();
}

void normal_exit() { exit_sequence(); }

}  // namespace quorvane::lifecycle
