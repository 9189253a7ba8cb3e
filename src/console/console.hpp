#pragma once

#include "console/line_picture.hpp"
#include "streams/text_reading.hpp"

namespace quorvane::console {

// Binds the standard streams to the terminal (or the console) when standard
// input and standard output are both that, to the plain descriptors
// otherwise; a terminal whose type the layer does not drive gets the plain
// descriptors' lines with the kernel's own echo.
// Each stream is opened and followed by the I/O check.
void bind_console();

// Blanks the window and puts the cursor in its top-left cell; writes
// nothing when the streams are bound to plain descriptors.
void clear_screen();

// Called once a line's equation is on the screen. A console that can draw
// (the web page) draws the two points and the line through them, with that
// equation as its caption; any other writes nothing and keeps nothing.
void picture_line(const LinePicture& picture);

// Called after each number read that was accepted, with what it took from
// its line. A console that can say more (the web page) tells when the line
// held more than that; any other writes nothing and keeps nothing.
void number_taken(const streams::NumberTaken& taken);

// The console layer's finishing step of the exit sequence.
void release_console();

// Called once a run-time error report is out: a console window that would
// close with the process waits for Enter first; everywhere else nothing.
void hold_after_report();

}  // namespace quorvane::console
