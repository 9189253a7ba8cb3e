#pragma once

#include "console/console.hpp"
#include "dialogue/dialogue_state.hpp"
#include "dialogue/line_equations.hpp"
#include "dialogue/script_operations.hpp"

// The conversation from the first banner to the closing credits line. It is
// forced inline into the main program, so it runs in that routine's frame.

namespace quorvane::dialogue {

// The typed number is stored only once its check has passed, so a refused
// number never reaches the coordinate.
QUORVANE_SCRIPT void ask_coordinate(std::string_view prompt, double& coordinate) {
    show_text(prompt);
    coordinate = static_cast<double>(read_number());
    // Not a piece of text: a console that can tells what of the line was read.
    console::number_taken(streams::last_number_taken(streams::standard_input()));
    skip_rest_of_line();
}

QUORVANE_SCRIPT void read_two_points(DialogueState& state) {
    ask_coordinate("Enter first 'x' ", state.first_point.x);
    ask_coordinate("Enter first 'y' ", state.first_point.y);
    ask_coordinate("Enter second 'x' ", state.second_point.x);
    ask_coordinate("Enter second 'y' ", state.second_point.y);
}

// Not a piece of text: a console that can draw pictures the line whose
// equation was just shown, through the two points as they are held here.
QUORVANE_SCRIPT void picture_the_line(const DialogueState& state) {
    console::picture_line({state.first_point, state.second_point, coordinate_decimals});
}

QUORVANE_SCRIPT void slope_intercept_path(DialogueState& state) {
    read_two_points(state);
    end_line();
    slope_intercept_step(state);
    picture_the_line(state);
}

QUORVANE_SCRIPT void point_slope_path(DialogueState& state) {
    show_line("Do you want to see the slope (y or n)? ");
    state.walkthrough_answer = read_answer();
    skip_rest_of_line();
    if (state.walkthrough_answer == 'y') {
        show_line("Showing slope.");
        end_line();
        read_two_points(state);
        end_line();
        slope_walkthrough_step(state);
        picture_the_line(state);
    } else if (state.walkthrough_answer == 'n') {
        show_line("Not showing slope.");
        end_line();
        read_two_points(state);
        end_line();
        point_slope_step(state);
        picture_the_line(state);
    }
}

QUORVANE_SCRIPT void one_cycle(DialogueState& state) {
    show_line("Quorvane");
    show_line("Signed by Pellimar");
    show_line("Version Alpha 1.0.1");
    end_line();
    show_text("What form would you like to use Y-Intercept (Y) or Point Slope (P)? ");
    state.form_answer = read_answer();
    skip_rest_of_line();
    if (state.form_answer == 'y' || state.form_answer == 'Y') {
        slope_intercept_path(state);
    } else if (state.form_answer == 'P' || state.form_answer == 'p') {
        point_slope_path(state);
    }
    end_line();
    show_text("Do you want to try again (y or n)? ");
    state.try_again_answer = read_answer();
    skip_rest_of_line();
    console::clear_screen();
}

// Returns after the closing wait for Enter; the caller then makes the
// normal exit.
QUORVANE_SCRIPT void run_dialogue(DialogueState& state) {
    do {
        one_cycle(state);
    } while (state.try_again_answer != 'n');
    show_line(" This was produced on Brisklet in 2013 alpha-1.0.1");
    skip_rest_of_line();
}

}  // namespace quorvane::dialogue
