// The page's terminal gets the same bytes a terminal does (the sequences
// the terminal binding lists): ESC [ 6 n at binding and after a resize,
// which the terminal widget answers by itself; the screen clear; and the
// display and echo of the terminal screen. Everything written to
// descriptor 1 reaches the widget whole, as one write.

#include "console/web/page_binding.hpp"

#include <unistd.h>

#include <algorithm>

#include "console/descriptors/descriptor_output.hpp"
#include "console/standard_streams.hpp"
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
constexpr char cursor_position_query[] = "\x1b[6n";
// The page is UTF-8 through and through.
constexpr bool page_takes_utf8 = true;

class PageSink final : public terminal::OutputSink {
public:
    void send(const terminal::ScreenOutput& output) override {
        pass_on_output(STDOUT_FILENO, output.bytes(), static_cast<std::size_t>(output.size()));
    }
};

class PageResizes final : public terminal::TerminalWatch {
public:
    TerminalChange catch_up(TerminalScreen& screen) override;
};

PageInput page_input;
PageSink page_sink;
PageResizes page_resizes;
TerminalScreen page_screen{{1, 1, 80, 24}, {1, 1}, page_takes_utf8};
terminal::ScreenOutput page_output;
terminal::TerminalIo page_io{page_input, page_sink, page_screen, page_output, page_takes_utf8, &page_resizes};

Window window_now() { return {1, 1, std::max(1, quorvane_page_columns()), std::max(1, quorvane_page_rows())}; }

// Without an answer in time the cursor stays where it was believed to be.
Cursor cursor_now(const Window& window, Cursor believed) {
    pass_on_output(STDOUT_FILENO, cursor_position_query, sizeof cursor_position_query - 1);
    const std::optional<terminal::CursorReply> report = page_input.await_cursor_report(report_wait_milliseconds);
    if (!report) return believed;
    return {std::clamp(report->column, window.left, window.right), std::clamp(report->row, window.top, window.bottom)};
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

void open_on_page(streams::TextStream& stream) {
    if (stream.mode == streams::StreamMode::output) {
        stream.pass_on_when_full = show_on_page;
        stream.pass_on_at_flush = show_on_page;
    } else if (stream.mode == streams::StreamMode::input) {
        stream.fetch_line = enter_line_on_page;
    }
}

void clear_page_screen() {
    page_output.clear();
    page_screen.clear(page_output);
    page_sink.send(page_output);
    clear_page_picture();
}

// The page keeps the terminal as the program left it; it shows the end
// below it.
void release_page() {}

}  // namespace

ConsoleBinding bind_page() {
    quorvane_page_take_resize();
    const Window window = window_now();
    page_screen = TerminalScreen(window, cursor_now(window, {window.left, window.top}), page_takes_utf8);
    open_standard_streams(open_on_page);
    return {clear_page_screen, release_page, picture_line_in_page, tell_page_number_taken};
}

}  // namespace quorvane::console::web
