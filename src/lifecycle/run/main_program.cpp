#include "lifecycle/run/main_program.hpp"

#include "console/console.hpp"
#include "dialogue/dialogue_loop.hpp"
#include "lifecycle/run/program_exit.hpp"
#include "lifecycle/run/system_layer.hpp"

namespace quorvane::lifecycle {

namespace {
// Alive for the whole run, as the dialogue's data must be.
dialogue::DialogueState dialogue_state;
}  // namespace

void main_program() {
    start_system_layer();
    console::bind_console();
    dialogue::run_dialogue(dialogue_state);
    normal_exit();
}

}  // namespace quorvane::lifecycle
