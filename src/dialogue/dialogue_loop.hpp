#pragma once

#include "console/console_binding.hpp"
#include "dialogue/dialogue_state.hpp"
#include "dialogue/line_equations.hpp"
#include "dialogue/script_operations.hpp"

// The conversation from the first banner to the closing credits line. It is
// forced inline into the main program, so it runs in that routine's frame.

namespace quorvane::dialogue {

// The typed number is stored only once its check has passed, so a refused
// number never reaches the variable.
QUORVANE_SCRIPT void ask_coordinate(std::string_view prompt, double& coordinate) {
    show_text(prompt);
    coordinate = static_cast<double>(read_number());
    skip_rest_of_line();
}

QUORVANE_SCRIPT void read_two_points() {
    ask_coordinate("Enter first 'x' ", VARIABLEX1);
    ask_coordinate("Enter first 'y' ", VARIABLEY1);
    ask_coordinate("Enter second 'x' ", VARIABLEX2);
    ask_coordinate("Enter second 'y' ", VARIABLEY2);
}

QUORVANE_SCRIPT void slope_intercept_path() {
    read_two_points();
    end_line();
    slope_intercept_step();
}

QUORVANE_SCRIPT void point_slope_path() {
    show_line("Do you want to see the slope (y or n)? ");
    SLOPEORCALC = read_answer();
    skip_rest_of_line();
    if (SLOPEORCALC == 'y') {
        show_line("Showing slope.");
        end_line();
        read_two_points();
        end_line();
        slope_walkthrough_step();
    } else if (SLOPEORCALC == 'n') {
        show_line("Not showing slope.");
        end_line();
        read_two_points();
        end_line();
        point_slope_step();
    }
}

QUORVANE_SCRIPT void one_cycle() {
    show_line("Quorvane");
    show_line("Signed by Pellimar");
    show_line("Version Alpha 1.0.1");
    end_line();
    show_text("What form would you like to use Y-Intercept (Y) or Point Slope (P)? ");
    WHATFORM = read_answer();
    skip_rest_of_line();
    if (WHATFORM == 'y' || WHATFORM == 'Y') {
        slope_intercept_path();
    } else if (WHATFORM == 'P' || WHATFORM == 'p') {
        point_slope_path();
    }
    end_line();
    show_text("Do you want to try again (y or n)? ");
    AGAIN = read_answer();
    skip_rest_of_line();
    console::clear_screen();
}

// Returns after the closing wait for Enter; the caller then makes the
// normal exit.
QUORVANE_SCRIPT void run_dialogue() {
    do {
        one_cycle();
    } while (AGAIN != 'n');
    show_line(" This was produced on Brisklet in 2013 alpha-1.0.1");
    skip_rest_of_line();
}

}  // namespace quorvane::dialogue
