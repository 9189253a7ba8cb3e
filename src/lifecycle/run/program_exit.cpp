#include "lifecycle/run/program_exit.hpp"

#include <csignal>

#include "console/console.hpp"
#include "lifecycle/faults/fault_handler.hpp"
#include "lifecycle/report/report_stream.hpp"
#include "lifecycle/report/run_time_error_report.hpp"
#include "lifecycle/run/process_end.hpp"
#include "streams/pending_error.hpp"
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
    // The dialogue's output still held goes out first, through its binding
    // while the binding is still in place: the report never overtakes what
    // was written before the stop, whether the binding held its output or
    // the report stream flushes line by line. If it is refused, 101 is left
    // pending and the report, bound for the same descriptor, is dropped with
    // it; the exit code stays the number of the stop.
    streams::pass_on_held_output(streams::standard_output());
    // The layers finish in reverse order of their start: the console binding
    // gives the terminal back; the system layer has nothing to undo.
    console::release_console();
    if (recorded_error.location != nullptr) {
        write_run_time_error_report(recorded_error.number, recorded_error.location, recorded_error.frame);
    }
    // A report stream that does not flush line by line keeps all of its text
    // until this point.
    streams::pass_on_held_output(report_stream());
    // A console window that closes with the process is held open until the
    // report has been read.
    if (recorded_error.location != nullptr) console::hold_after_report();
    // Nothing to release: the program holds no memory of its own. From here
    // a fault ends the process the system's way.
    remove_fault_handler();
    // Nothing buffered is left behind that exit() would have to flush.
    end_process(exit_code);
}

}  // namespace

void run_time_error_stop(streams::ErrorCode number, const void* location, const void* frame) {
    recorded_error = {number, location, frame};
    exit_code = number;
    exit_sequence();
}

// The dialogue's last output (a piped run holds it until the next read) is
// passed on and checked like every other operation: output lost at the very
// end is a failure too, and must not end the run with 0.
void normal_exit() {
    streams::pass_on_held_output(streams::standard_output());
    streams::stop_on_pending_error();
    exit_sequence();
}

bool exit_sequence_started() { return exiting != 0; }

void end_process_at_once() { end_process(exit_code); }

}  // namespace quorvane::lifecycle
