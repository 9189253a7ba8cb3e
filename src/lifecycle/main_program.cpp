/*
 * Starts the system layer, then binds the console, runs the dialogue and ends through normal_exit,
 * which never returns.
 */
#include "lifecycle/main_program.hpp"

#include "console/console_binding.hpp"
#include "dialogue/dialogue_loop.hpp"
#include "lifecycle/program_exit.hpp"
#include "lifecycle/system_layer.hpp"

namespace quorvane::lifecycle {

void main_program() {
    start_system_layer();
    console::bind_console();
    dialogue::run_dialogue();
    normal_exit();
}

}  // namespace quorvane::lifecycle
