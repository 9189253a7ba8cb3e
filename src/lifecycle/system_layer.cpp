/*
 * Starts the system layer, opening standard input and output on descriptors 0 and 1 through the
 * plain binding, between the floating-point setting and the report stream.
 */
#include "lifecycle/system_layer.hpp"

#include <unistd.h>

#include "streams/pending_error.hpp"
#include "console/plain/plain_binding.hpp"
#include "streams/text_stream.hpp"
#include "lifecycle/floating_point_setup.hpp"
#include "lifecycle/program_exit.hpp"
#include "lifecycle/report_stream.hpp"

namespace quorvane::lifecycle {

void start_system_layer() {
    set_up_floating_point();
    // Each stream is first assigned its descriptor and open hook, then opened in its mode, as the
    // report stream is.
    streams::assign_stream(streams::standard_input(), STDIN_FILENO, console::open_on_plain_descriptor);
    streams::open_stream(streams::standard_input(), streams::StreamMode::input);
    streams::assign_stream(streams::standard_output(), STDOUT_FILENO, console::open_on_plain_descriptor);
    streams::open_stream(streams::standard_output(), streams::StreamMode::output);
    // After standard output, since the report stream is bound to the same descriptor 1.
    open_report_stream();
    streams::install_error_stop(run_time_error_stop);
    // Last, so a code any open step above left pending is gone before the later layers start.
    streams::clear_pending_error();
}

}  // namespace quorvane::lifecycle
