/*
 * Defines nine namespace-scope globals, each starting at zero: six doubles and three unsigned char
 * values.
 */
#include "dialogue/dialogue_state.hpp"

namespace quorvane::dialogue {

double VARIABLEX1 = 0.0;
double VARIABLEY1 = 0.0;
double VARIABLEX2 = 0.0;
double VARIABLEY2 = 0.0;
double SLOPE = 0.0;
double YINT = 0.0;
unsigned char WHATFORM = 0;
unsigned char SLOPEORCALC = 0;
unsigned char AGAIN = 0;

}  // namespace quorvane::dialogue
