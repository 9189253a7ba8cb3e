#pragma once

namespace quorvane::dialogue {

// The program's own data: zero at start, alive for the whole run and never
// reset between cycles. Every cycle sets each one before it reads it.
extern double VARIABLEX1;
extern double VARIABLEY1;
extern double VARIABLEX2;
extern double VARIABLEY2;
extern double SLOPE;
extern double YINT;
extern unsigned char WHATFORM;
extern unsigned char SLOPEORCALC;
extern unsigned char AGAIN;

}  // namespace quorvane::dialogue
