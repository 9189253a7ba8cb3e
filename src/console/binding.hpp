#pragma once

#include "console/line_picture.hpp"
#include "streams/text_reading.hpp"

namespace quorvane::console {

// What a binding of the two standard streams leaves behind once it has
// opened them: the screen clear, the finishing step of the exit and, where
// the binding can draw, the picture of the line.
struct ConsoleBinding {
    void (*clear_screen)();
    // Gives the outside back as it was found; async-signal-safe, since a
    // fault or a signal may end the run at any point.
    void (*release)();
    // Draws the line whose equation was just shown. Only the web page draws;
    // every other binding leaves it empty, and its screen stays as it is.
    void (*picture_line)(const LinePicture&) = nullptr;
    // Hears what each number read took from its line. Only the web page
    // listens, to say so when the line held more than that.
    void (*number_taken)(const streams::NumberTaken&) = nullptr;
    // Runs after a run-time error report has been written, before the
    // process ends. Only the Windows console uses it, to keep a window of
    // its own open until the report is read.
    void (*hold_after_report)() = nullptr;
};

}  // namespace quorvane::console
