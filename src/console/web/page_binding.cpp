// The page's terminal gets the same bytes a terminal does (the sequences
// the terminal binding lists): ESC [ 6 n at binding and after a resize,
// which the terminal widget answers by itself; the screen clear; and the
// display and echo of the terminal screen. Everything written to
// descriptor 1 reaches the widget whole, as one write.

#include "console/web/page_binding.hpp"

#include <unistd.h>

#include <algorithm>

#include "console/standard_streams.hpp"
#include "console/terminal_on_descriptor.hpp"
#include "console/vt/display.hpp"
#include "console/vt/line_entry.hpp"
#include "console/vt/terminal_io.hpp"
#include "console/web/page_input.hpp"
#include "console/web/page_number_note.hpp"
#include "console/web/page_picture.hpp"
#include "console/web/page_terminal.hpp"
#include "streams/text_stream.hpp"

namespace quorvane::console::web {

namespace {

using terminal::Cursor;
using terminal::TerminalChange;
using terminal::TerminalScreen;
using terminal::Window;

constexpr int report_wait_milliseconds = 500;
// The page is UTF-8 through and through.
constexpr bool page_takes_utf8 = true;

class PageResizes final : public terminal::TerminalWatch {
public:
    TerminalChange catch_up(TerminalScreen& screen) override;
};

PageInput page_input;
terminal::DescriptorSink page_sink;
PageResizes page_resizes;
TerminalScreen page_screen{{1, 1, 80, 24}, {1, 1}, page_takes_utf8};
terminal::ScreenOutput page_output;
terminal::TerminalIo page_io{page_input, page_sink, page_screen, page_output, page_takes_utf8, &page_resizes};

Window window_now() { return {1, 1, std::max(1, quorvane_page_columns()), std::max(1, quorvane_page_rows())}; }

Cursor cursor_now(const Window& window, Cursor believed) {
    return terminal::cursor_now(STDOUT_FILENO, page_input, report_wait_milliseconds, window, believed);
}

// A resize of the widget is a resize of the terminal's window: the widget
// reflows its rows, so the cursor is asked for again.
TerminalChange PageResizes::catch_up(TerminalScreen& screen) {
    if (quorvane_page_take_resize() == 0) return TerminalChange::none;
    const Window window = window_now();
    screen.follow(window, cursor_now(window, screen.cursor()));
    return TerminalChange::resized;
}

// The picture beside the terminal takes its caption from what was shown.
void show_on_page(streams::TextStream& stream) {
    follow_displayed_output(stream.buffer, stream.position);
    terminal::display(stream, page_io);
}

void enter_line_on_page(streams::TextStream& stream) { terminal::enter_line(stream, page_io); }

void open_on_page(streams::TextStream& stream) { terminal::bind_stream(stream, show_on_page, enter_line_on_page); }

void clear_page_screen() {
    terminal::clear_screen(page_io);
    clear_page_picture();
}

// The page keeps the terminal as the program left it; it shows the end
// below it.
void release_page() {}

}  // namespace

ConsoleBinding bind_page() {
    page_sink.attach(STDOUT_FILENO);
    quorvane_page_take_resize();
    const Window window = window_now();
    page_screen = TerminalScreen(window, cursor_now(window, {window.left, window.top}), page_takes_utf8);
    open_standard_streams(open_on_page);
    return {clear_page_screen, release_page, picture_line_in_page, tell_page_number_taken};
}

}  // namespace quorvane::console::web
