#include "console/wincon/console_screen.hpp"

#include "console/line_editing/line_editor.hpp"
#include "streams/control_bytes.hpp"

namespace quorvane::console::windows {

namespace {

constexpr unsigned char blank = 32;

void switch_code_page(ConsoleScreen& screen, ConsoleServices& console) {
    const unsigned previous = console.output_code_page();
    console.set_output_code_page(console.system_code_page());
    screen.switched_from_code_page = previous;
}

void take_cursor(ConsoleScreen& screen, ConsoleServices& console) {
    ScreenBufferInfo info{};
    console.read_screen_buffer_info(info);
    screen.cursor = info.cursor;
}

void show_cursor(const ConsoleScreen& screen, ConsoleServices& console) {
    console.set_cursor(screen.cursor.column, screen.cursor.row);
}

void scroll_one_row(const ConsoleScreen& screen, ConsoleServices& console) {
    console.scroll_up_one_row(screen.window.left, screen.window.top, screen.window.right, screen.window.bottom,
                              screen.attribute);
}

void write_character(ConsoleScreen& screen, ConsoleServices& console, unsigned char byte) {
    switch (byte) {
        case streams::bell: break;
        case streams::backspace:
            // Never back onto the previous row.
            if (screen.cursor.column > screen.window.left) --screen.cursor.column;
            break;
        case streams::line_feed: ++screen.cursor.row; break;
        case streams::carriage_return: screen.cursor.column = screen.window.left; break;
        default:
            console.write_cell(screen.cursor.column, screen.cursor.row, byte, screen.attribute);
            ++screen.cursor.column;
            break;
    }
    // The wrap comes as soon as the last column is written, not with the
    // next character.
    if (screen.cursor.column > screen.window.right) {
        screen.cursor.column = screen.window.left;
        ++screen.cursor.row;
    }
    while (screen.cursor.row > screen.window.bottom) {
        scroll_one_row(screen, console);
        --screen.cursor.row;
    }
}

// The line editor's screen on the console: the layer's own cursor, which
// the console's cursor follows after every key.
class ConsoleLineScreen {
public:
    ConsoleLineScreen(ConsoleScreen& screen, ConsoleServices& console) : screen_(screen), console_(console) {}

    void write_character(unsigned char byte) { windows::write_character(screen_, console_, byte); }
    bool cursor_in_first_column() const { return screen_.cursor.column == screen_.window.left; }

    bool back_across_wrap(bool blank_the_cell) {
        if (screen_.cursor.column != screen_.window.left || screen_.cursor.row <= screen_.window.top) return false;
        --screen_.cursor.row;
        screen_.cursor.column = screen_.window.right;
        if (blank_the_cell) console_.write_cell(screen_.cursor.column, screen_.cursor.row, blank, screen_.attribute);
        return true;
    }

private:
    ConsoleScreen& screen_;
    ConsoleServices& console_;
};

}  // namespace

void bind_screen(ConsoleScreen& screen, ConsoleServices& console) {
    ScreenBufferInfo info{};
    console.read_screen_buffer_info(info);
    screen.attribute = static_cast<std::uint16_t>(info.attributes & 0xFF);
    screen.window = info.window;
    screen.keys.alt_number_typing = false;
    screen.keys.alt_number_code = 0;
}

void display(streams::TextStream& stream, ConsoleScreen& screen, ConsoleServices& console) {
    switch_code_page(screen, console);
    take_cursor(screen, console);
    for (int index = 0; index < stream.position; ++index) write_character(screen, console, stream.buffer[index]);
    show_cursor(screen, console);
    restore_code_page(screen, console);
    stream.position = 0;
}

void enter_line(streams::TextStream& stream, ConsoleScreen& screen, ConsoleServices& console) {
    switch_code_page(screen, console);
    take_cursor(screen, console);
    ConsoleLineScreen line_screen(screen, console);
    line_editing::LineEditor editor(stream, line_screen);
    do {
        show_cursor(screen, console);
    } while (!editor.act(read_key(screen.keys, console)));
    restore_code_page(screen, console);
    show_cursor(screen, console);
}

void clear_window(const ConsoleScreen& screen, ConsoleServices& console) {
    const int width = screen.window.right - screen.window.left + 1;
    for (int row = screen.window.top; row <= screen.window.bottom; ++row) {
        console.fill_blanks(screen.window.left, row, width, screen.attribute);
    }
    console.set_cursor(screen.window.left, screen.window.top);
}

void restore_code_page(ConsoleScreen& screen, ConsoleServices& console) {
    if (screen.switched_from_code_page == 0) return;
    console.set_output_code_page(screen.switched_from_code_page);
    screen.switched_from_code_page = 0;
}

}  // namespace quorvane::console::windows
