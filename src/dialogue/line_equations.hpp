#pragma once

#include "dialogue/dialogue_state.hpp"
#include "dialogue/script_operations.hpp"

// The three equation steps. Arithmetic is done in extended precision from
// the stored coordinates; a result is rounded to double when it is stored.

namespace quorvane::dialogue {

// How many decimals each number on the screen shows. The slope shows two
// in slope-intercept form and four in point-slope form.
inline constexpr int slope_decimals_in_slope_intercept_form = 2;
inline constexpr int slope_decimals_in_point_slope_form = 4;
inline constexpr int intercept_decimals = 3;
inline constexpr int coordinate_decimals = 2;
inline constexpr int difference_decimals = 2;

using numbers::Extended;

QUORVANE_SCRIPT Extended rise(const DialogueState& state) {
    return Extended(state.second_point.y) - state.first_point.y;
}

QUORVANE_SCRIPT Extended run(const DialogueState& state) {
    return Extended(state.second_point.x) - state.first_point.x;
}

// Two points with equal x have no slope: the division would fault, so a
// vertical line is told apart before anything of its equation is written.
QUORVANE_SCRIPT bool line_is_vertical(const DialogueState& state) { return run(state) == 0; }

QUORVANE_SCRIPT void compute_slope(DialogueState& state) {
    state.slope = static_cast<double>(rise(state) / run(state));
}

QUORVANE_SCRIPT void compute_intercept(DialogueState& state) {
    const Extended x1 = state.first_point.x;
    state.intercept = static_cast<double>(state.first_point.y - Extended(state.slope) * x1);
}

// Stands in for the equation line when the two points share their x.
QUORVANE_SCRIPT void show_vertical_line(const DialogueState& state) {
    if (rise(state) == 0) {
        show_line("The two points are the same, so there is no single line through them.");
        return;
    }
    write_text("x = ");
    show_value_line(state.first_point.x, coordinate_decimals);
}

QUORVANE_SCRIPT void slope_intercept_step(DialogueState& state) {
    if (line_is_vertical(state)) {
        show_vertical_line(state);
        end_line();
        return;
    }
    compute_slope(state);
    compute_intercept(state);
    write_text("y = ");
    write_value(state.slope, slope_decimals_in_slope_intercept_form);
    show_text("x ");
    if (state.intercept > 0.0) show_text(" + ");
    if (state.intercept < 0.0) show_text(" - ");
    const Extended intercept = state.intercept;
    show_value_line(intercept < 0 ? -intercept : intercept, intercept_decimals);
    end_line();
}

QUORVANE_SCRIPT void show_points_line(const DialogueState& state) {
    show_character('(');
    show_value(state.first_point.x, coordinate_decimals);
    show_text(", ");
    show_value(state.first_point.y, coordinate_decimals);
    show_text(") and ");
    show_character('(');
    show_value(state.second_point.x, coordinate_decimals);
    show_text(", ");
    show_value(state.second_point.y, coordinate_decimals);
    show_line(") are the points the computer will be using.");
}

// The differences go to the screen as computed, never rounded to double.
QUORVANE_SCRIPT void show_slope_fraction(const DialogueState& state) {
    show_value_line(rise(state), difference_decimals);
    show_line("-----");
    show_value_line(run(state), difference_decimals);
}

QUORVANE_SCRIPT void show_point_slope_rest(const DialogueState& state) {
    show_value(state.slope, slope_decimals_in_point_slope_form);
    show_text(" ( x - ");
    show_value(state.first_point.x, coordinate_decimals);
    show_line(" )");
}

QUORVANE_SCRIPT void slope_walkthrough_step(DialogueState& state) {
    show_points_line(state);
    end_line();
    show_slope_fraction(state);
    end_line();
    show_line("This is the slope above.");
    show_line("Part 2: Equation");
    end_line();
    if (line_is_vertical(state)) {
        show_vertical_line(state);
        end_line();
        return;
    }
    show_text(" y -");
    show_value(state.first_point.y, coordinate_decimals);
    show_text(" = ");
    compute_slope(state);
    show_point_slope_rest(state);
    end_line();
}

QUORVANE_SCRIPT void point_slope_step(DialogueState& state) {
    show_line("The Equation:");
    if (line_is_vertical(state)) {
        show_vertical_line(state);
        end_line();
        return;
    }
    compute_slope(state);
    show_text(" y - ");
    show_value(state.first_point.y, coordinate_decimals);
    show_text(" = ");
    show_point_slope_rest(state);
    end_line();
}

}  // namespace quorvane::dialogue
