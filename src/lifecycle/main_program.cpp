#include "lifecycle/main_program.hpp"

#include "console/console_binding.hpp"
#include "console/pending_error.hpp"
#include "console/plain_descriptor_binding.hpp"
#include "dialogue/dialogue_loop.hpp"
#include "lifecycle/program_exit.hpp"

namespace quorvane::lifecycle {

namespace {

void start_system_layer() {
    console::install_error_stop(run_time_error_stop);
    console::clear_pending_error();
}

}  // namespace

void main_program() {
    start_system_layer();
    console::bind_console();
    dialogue::run_dialogue();
    normal_exit();
}

}  // namespace quorvane::lifecycle
