#include <windows.h>

#include "console/standard_streams.hpp"
#include "console/wincon/console_screen.hpp"
#include "console/wincon/interrupted_exit.hpp"
#include "console/windows/console_binding.hpp"
#include "console/windows/system_console.hpp"

namespace quorvane::console::windows {

namespace {

ConsoleScreen screen;

void show_on_console(streams::TextStream& stream) { display(stream, screen, system_console()); }

void enter_line_on_console(streams::TextStream& stream) { enter_line(stream, screen, system_console()); }

void open_on_console(streams::TextStream& stream) {
    if (stream.mode == streams::StreamMode::output) {
        stream.pass_on_when_full = show_on_console;
        stream.pass_on_at_flush = show_on_console;
    } else if (stream.mode == streams::StreamMode::input) {
        stream.fetch_line = enter_line_on_console;
    }
}

void clear_console_window() { clear_window(screen, system_console()); }

// A fault may stop the run in the middle of a display; the console is
// left with the code page it had.
void release_console_window() { restore_code_page(screen, system_console()); }

void hold_console_window() { hold_window_after_report(screen, system_console()); }

// Ctrl+C and Ctrl+Break end the run the way the system's own handler does,
// with the exit code of an interrupted console program; the code page the
// console had goes back first, since nothing of the run follows. Ending
// here rather than passing the event on keeps that exit code where the
// next handler would end the process with 0, as if the run had succeeded.
BOOL WINAPI on_interrupt(DWORD) {
    const unsigned previous = screen.switched_from_code_page;
    const unsigned previous_input = screen.switched_from_input_code_page;
    if (previous != 0) SetConsoleOutputCP(previous);
    if (previous_input != 0) SetConsoleCP(previous_input);
    ExitProcess(interrupted_exit_code);
}

}  // namespace

ConsoleBinding bind_windows_console() {
    bind_screen(screen, system_console());
    SetConsoleCtrlHandler(on_interrupt, TRUE);
    open_standard_streams(open_on_console);
    return {.clear_screen = clear_console_window,
            .release = release_console_window,
            .hold_after_report = hold_console_window};
}

}  // namespace quorvane::console::windows
