#include "lifecycle/system_layer.hpp"

#include <unistd.h>

#include "console/pending_error.hpp"
#include "console/plain_descriptor_binding.hpp"
#include "console/text_stream.hpp"
#include "lifecycle/floating_point_setup.hpp"
#include "lifecycle/program_exit.hpp"
#include "lifecycle/report_stream.hpp"

namespace quorvane::lifecycle {

void start_system_layer() {
    set_up_floating_point();
    console::assign_stream(console::standard_input(), STDIN_FILENO, console::open_on_plain_descriptor);
    console::open_stream(console::standard_input(), console::StreamMode::input);
    console::assign_stream(console::standard_output(), STDOUT_FILENO, console::open_on_plain_descriptor);
    console::open_stream(console::standard_output(), console::StreamMode::output);
    open_report_stream();
    console::install_error_stop(run_time_error_stop);
    console::clear_pending_error();
}

}  // namespace quorvane::lifecycle
