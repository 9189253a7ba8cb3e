/*
 * Runs the system layer's start steps in a fixed order, floating point first and the pending error
 * cleared last.
 */
#include "lifecycle/run/system_layer.hpp"

#include "console/plain/plain_binding.hpp"
#include "console/standard_streams.hpp"
#include "lifecycle/report/report_stream.hpp"
#include "lifecycle/run/floating_point_setup.hpp"
#include "lifecycle/run/program_exit.hpp"
#include "streams/pending_error.hpp"

namespace quorvane::lifecycle {

void start_system_layer() {
    set_up_floating_point();
    console::open_standard_streams(console::open_on_plain_descriptor);
    open_report_stream();
    streams::install_error_stop(run_time_error_stop);
    // Last, so a code that any open step above left pending does not reach the console binding or
    // the dialogue.
    streams::clear_pending_error();
}

}  // namespace quorvane::lifecycle
