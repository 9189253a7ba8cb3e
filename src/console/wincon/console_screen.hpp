#pragma once

#include <cstdint>

#include "console/wincon/console_keys.hpp"
#include "console/wincon/console_services.hpp"
#include "streams/text_stream.hpp"

namespace quorvane::console::windows {

// The console screen layer's state for the whole run, in the console's own
// coordinates. The attribute is fixed at binding; the window is read at
// binding and again whenever its size has changed, at the next display or
// echo; the cursor is taken from the console at the start of every display
// and line entry.
struct ConsoleScreen {
    ConsoleWindow window;
    CellPosition cursor;
    std::uint16_t attribute = 0;
    KeyState keys;
    // The code pages to give back, while display or line entry has
    // switched them; 0 when they are not switched.
    unsigned switched_from_code_page = 0;
    unsigned switched_from_input_code_page = 0;
};

// Reads the window and the attribute; a failed query leaves a window of one
// cell at the top-left, and attribute 0.
void bind_screen(ConsoleScreen& screen, ConsoleServices& console);

// Shows bytes 0 to position - 1 at the console's cursor and empties the
// buffer.
void display(streams::TextStream& stream, ConsoleScreen& screen, ConsoleServices& console);

// Reads one line from the keyboard into the buffer, edited and echoed by
// the line editor, ending CR LF.
void enter_line(streams::TextStream& stream, ConsoleScreen& screen, ConsoleServices& console);

// Blanks the window in the attribute; the console's cursor goes to the
// window's top-left cell.
void clear_window(const ConsoleScreen& screen, ConsoleServices& console);

// Gives the code pages back if display or line entry left them switched.
void restore_code_page(ConsoleScreen& screen, ConsoleServices& console);

// After a run-time error report: when the console belongs to this process
// alone, its window closes as the process ends, so the program says so on
// one line and waits for Enter. With another process on the console (a
// command prompt) it does nothing.
void hold_window_after_report(ConsoleScreen& screen, ConsoleServices& console);

}  // namespace quorvane::console::windows
