#pragma once

#include "console/line_picture.hpp"

namespace quorvane::dialogue {

// A point of the plane, the same record the console pictures the line
// through.
using Point = console::PlanePoint;

// The program's own data: zero at start, alive for the whole run and never
// reset between cycles. Every cycle sets each field before it reads it.
// Coordinates, slope and intercept are stored as doubles: a typed value and
// a computed result are rounded to double when they are stored here.
struct DialogueState {
    Point first_point;
    Point second_point;
    double slope = 0.0;
    double intercept = 0.0;
    // The first byte of each answer, exactly as typed.
    unsigned char form_answer = 0;
    unsigned char walkthrough_answer = 0;
    unsigned char try_again_answer = 0;
};

}  // namespace quorvane::dialogue
