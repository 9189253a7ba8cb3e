#include "lifecycle/program_exit.hpp"

#include <csignal>

#include "console/console.hpp"
#include "lifecycle/fault_handler.hpp"
#include "lifecycle/process_end.hpp"
#include "lifecycle/report_stream.hpp"
#include "lifecycle/run_time_error_report.hpp"
#include "streams/text_stream.hpp"

namespace quorvane::lifecycle {

namespace {

// A null location means that no error is recorded.
struct RunTimeError {
    streams::ErrorCode number = 0;
    const void* location = nullptr;
    const void* frame = nullptr;
};

RunTimeError recorded_error;
volatile std::sig_atomic_t exit_code = 0;
volatile std::sig_atomic_t exiting = 0;

// Every step is async-signal-safe, because a fault may bring the run here
// from any point.
[[noreturn]] void exit_sequence() {
    exiting = 1;
    // 1. The layers finish in reverse order of their start: the console
    //    binding gives the terminal back; the system layer has nothing to
    //    undo.
    console::release_console();
    // 2. The report.
    if (recorded_error.location != nullptr) {
        write_run_time_error_report(recorded_error.number, recorded_error.location, recorded_error.frame);
    }
    // 3. The dialogue's own output first, so that the report follows the
    //    last thing the user saw. A report stream that does not flush line
    //    by line keeps all of its text until this point.
    streams::pass_on_held_output(streams::standard_output());
    streams::pass_on_held_output(report_stream());
    // 4. Nothing to release: the program holds no memory of its own.
    // 5. From here a fault ends the process the system's way.
    remove_fault_handler();
    // 6. Nothing buffered is left behind that exit() would have to flush.
    end_process(exit_code);
}

}  // namespace

void run_time_error_stop(streams::ErrorCode number, const void* location, const void* frame) {
    recorded_error = {number, location, frame};
    exit_code = number;
    exit_sequence();
}

void normal_exit() { exit_sequence(); }

bool exit_sequence_started() { return exiting != 0; }

void end_process_at_once() { end_process(exit_code); }

}  // namespace quorvane::lifecycle
