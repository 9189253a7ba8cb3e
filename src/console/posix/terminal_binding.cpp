// Everything the layer sends to the terminal (output post-processing is off,
// so each byte does exactly this; no colour is ever set, the terminal's own
// colours serve):
//   ESC [ 6 n          at binding, and again after a return from a stop or a
//                      change of the window's size: asks where the cursor
//                      stands; the answer ESC [ row ; column R is read back
//                      as input
//   ESC [ H ESC [ 2 J  clear screen: cursor to the top-left cell, then blank
//                      the whole window
//   ESC [ A            line entry, stepping back from the first column over
//                      a cell that wrapped: cursor one row up ...
//   ESC [ n C          ... then n columns right, to the last column (not
//                      sent in a window one column wide) ...
//   ESC [ K            ... and, erasing, blank from there to the end of the
//                      row: that one cell, the cursor staying on it
//   BS  (8)            cursor one column left (never sent in the first column)
//   LF  (10)           cursor one row down in the same column; on the bottom
//                      row the terminal scrolls the window up one row
//   CR  (13)           cursor to the first column
//   CR LF              right after a cell is filled in the last column, so
//                      the terminal's deferred wrap never decides anything
//   one glyph a cell   printable ASCII as itself; on a UTF-8 terminal the
//                      other bytes as UTF-8 characters, elsewhere '?'

#include "console/posix/terminal_binding.hpp"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "console/posix/descriptor_input.hpp"
#include "console/posix/locale_character_set.hpp"
#include "console/posix/terminal_guard.hpp"
#include "console/posix/terminal_signals.hpp"
#include "console/standard_streams.hpp"
#include "console/terminal_on_descriptor.hpp"
#include "console/vt/display.hpp"
#include "console/vt/line_entry.hpp"
#include "console/vt/terminal_io.hpp"
#include "streams/text_stream.hpp"

namespace quorvane::console::terminal {

namespace {

constexpr Window unknown_size_window{1, 1, 80, 24};
constexpr int report_wait_milliseconds = 100;

class FollowedTerminal final : public TerminalWatch {
public:
    TerminalChange catch_up(TerminalScreen& screen) override;
};

DescriptorInput terminal_input;
DescriptorSink terminal_sink;
FollowedTerminal followed_terminal;
TerminalScreen terminal_screen{unknown_size_window, {1, 1}, false};
ScreenOutput terminal_output;
TerminalIo terminal_io{terminal_input, terminal_sink, terminal_screen, terminal_output, false, &followed_terminal};

Window window_now(int descriptor) {
    winsize size{};
    if (::ioctl(descriptor, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        return unknown_size_window;
    }
    return {1, 1, size.ws_col, size.ws_row};
}

Cursor cursor_now(const Window& window, Cursor believed) {
    return terminal::cursor_now(STDOUT_FILENO, terminal_input, report_wait_milliseconds, window, believed);
}

TerminalChange FollowedTerminal::catch_up(TerminalScreen& screen) {
    const TerminalEvents events = take_terminal_events();
    if (!events.resumed && !events.resized) return TerminalChange::none;
    const Window window = window_now(STDOUT_FILENO);
    // A job in the background may not ask: the terminal's answer would be
    // typed into the job that has the terminal.
    const Cursor cursor = holds_foreground() ? cursor_now(window, screen.cursor()) : screen.cursor();
    screen.follow(window, cursor);
    return events.resumed ? TerminalChange::resumed : TerminalChange::resized;
}

// The terminal decodes UTF-8 unless the locale names another character set
// (C and POSIX name none, and are what many terminals run under), or when
// the terminal itself says it does.
bool takes_utf8(int input_descriptor) {
    termios mode{};
    const bool says_utf8 = ::tcgetattr(input_descriptor, &mode) == 0 && (mode.c_iflag & IUTF8) != 0;
    return says_utf8 || !locale_names_other_character_set();
}

void show_on_terminal(streams::TextStream& stream) { display(stream, terminal_io); }

void enter_line_on_terminal(streams::TextStream& stream) { enter_line(stream, terminal_io); }

void open_on_terminal(streams::TextStream& stream) { bind_stream(stream, show_on_terminal, enter_line_on_terminal); }

void clear_terminal_screen() { clear_screen(terminal_io); }

}  // namespace

ConsoleBinding bind_terminal() {
    const Window window = window_now(STDOUT_FILENO);
    terminal_io.utf8_terminal = takes_utf8(STDIN_FILENO);
    terminal_sink.attach(STDOUT_FILENO);
    // The mode comes first, so that the cursor report is neither echoed nor
    // held back until a line is complete.
    take_terminal(STDIN_FILENO, STDOUT_FILENO);
    terminal_input.attach(STDIN_FILENO, terminal_event_descriptor());
    // Without an answer the cursor is taken to stand at the start, the first
    // column, where a fresh program most often starts.
    terminal_screen = TerminalScreen(window, cursor_now(window, {window.left, window.top}), terminal_io.utf8_terminal);

    open_standard_streams(open_on_terminal);
    return {clear_terminal_screen, restore_terminal};
}

}  // namespace quorvane::console::terminal
