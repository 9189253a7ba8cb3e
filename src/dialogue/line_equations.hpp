#pragma once

#include "dialogue/dialogue_state.hpp"
#include "dialogue/script_operations.hpp"

// The three equation steps. Arithmetic is done in extended precision from
// the stored coordinates; a result is rounded to double when it is stored.

namespace quorvane::dialogue {

inline constexpr int slope_decimals = 2;
inline constexpr int intercept_decimals = 3;
inline constexpr int coordinate_decimals = 2;
inline constexpr int difference_decimals = 2;
inline constexpr int point_slope_decimals = 4;

QUORVANE_SCRIPT long double rise() { return static_cast<long double>(VARIABLEY2) - VARIABLEY1; }
QUORVANE_SCRIPT long double run() { return static_cast<long double>(VARIABLEX2) - VARIABLEX1; }

// Two points with equal x have no slope: the division would fault, so a
// vertical line is told apart before anything of its equation is written.
QUORVANE_SCRIPT bool line_is_vertical() { return run() == 0.0L; }

QUORVANE_SCRIPT void compute_slope() { SLOPE = static_cast<double>(rise() / run()); }

QUORVANE_SCRIPT void compute_intercept() {
    YINT = static_cast<double>(VARIABLEY1 - static_cast<long double>(SLOPE) * VARIABLEX1);
}

// Stands in for the equation line when the two points share their x.
QUORVANE_SCRIPT void show_vertical_line() {
    if (rise() == 0.0L) {
        show_line("The two points are the same, so there is no single line through them.");
        return;
    }
    write_text("x = ");
    show_value_line(VARIABLEX1, coordinate_decimals);
}

QUORVANE_SCRIPT void slope_intercept_step() {
    if (line_is_vertical()) {
        show_vertical_line();
        end_line();
        return;
    }
    compute_slope();
    compute_intercept();
    write_text("y = ");
    write_value(SLOPE, slope_decimals);
    show_text("x ");
    if (YINT > 0.0) show_text(" + ");
    if (YINT < 0.0) show_text(" - ");
    show_value_line(YINT < 0.0 ? -static_cast<long double>(YINT) : YINT, intercept_decimals);
    end_line();
}

QUORVANE_SCRIPT void show_points_line() {
    show_character('(');
    show_value(VARIABLEX1, coordinate_decimals);
    show_text(", ");
    show_value(VARIABLEY1, coordinate_decimals);
    show_text(") and ");
    show_character('(');
    show_value(VARIABLEX2, coordinate_decimals);
    show_text(", ");
    show_value(VARIABLEY2, coordinate_decimals);
    show_line(") are the points the computer will be using.");
}

// The differences go to the screen as computed, never rounded to double.
QUORVANE_SCRIPT void show_slope_fraction() {
    show_value_line(rise(), difference_decimals);
    show_line("-----");
    show_value_line(run(), difference_decimals);
}

QUORVANE_SCRIPT void show_point_slope_rest() {
    show_value(SLOPE, point_slope_decimals);
    show_text(" ( x - ");
    show_value(VARIABLEX1, coordinate_decimals);
    show_line(" )");
}

QUORVANE_SCRIPT void slope_walkthrough_step() {
    show_points_line();
    end_line();
    show_slope_fraction();
    end_line();
    show_line("This is the slope above.");
    show_line("Part 2: Equation");
    end_line();
    if (line_is_vertical()) {
        show_vertical_line();
        end_line();
        return;
    }
    show_text(" y -");
    show_value(VARIABLEY1, coordinate_decimals);
    show_text(" = ");
    compute_slope();
    show_point_slope_rest();
    end_line();
}

QUORVANE_SCRIPT void point_slope_step() {
    show_line("The Equation:");
    if (line_is_vertical()) {
        show_vertical_line();
        end_line();
        return;
    }
    compute_slope();
    show_text(" y - ");
    show_value(VARIABLEY1, coordinate_decimals);
    show_text(" = ");
    show_point_slope_rest();
    end_line();
}

}  // namespace quorvane::dialogue
