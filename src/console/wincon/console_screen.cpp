#include "console/wincon/console_screen.hpp"

#include "console/line_editing/line_editor.hpp"
#include "streams/control_bytes.hpp"

namespace quorvane::console::windows {

namespace {

constexpr unsigned char blank = 32;

constexpr const char* window_hold_notice = "Press Enter to close this window.";

// Keys are read in the code page the bytes are shown in, so that a typed
// character shows as itself.
void switch_code_page(ConsoleScreen& screen, ConsoleServices& console) {
    const unsigned previous = console.output_code_page();
    const unsigned previous_input = console.input_code_page();
    console.set_output_code_page(console.system_code_page());
    console.set_input_code_page(console.system_code_page());
    screen.switched_from_code_page = previous;
    screen.switched_from_input_code_page = previous_input;
}

bool size_differs(const ConsoleWindow& window, const ConsoleWindow& now) {
    return now.right - now.left != window.right - window.left || now.bottom - now.top != window.bottom - window.top;
}

// The window is followed when its size has changed, told by an event or
// found at a display; a window only moved over the buffer (scrolled back
// by the user) stays as it was, so output does not chase it.
void take_cursor(ConsoleScreen& screen, ConsoleServices& console) {
    ScreenBufferInfo info{};
    console.read_screen_buffer_info(info);
    if (screen.keys.window_size_changed || size_differs(screen.window, info.window)) screen.window = info.window;
    screen.keys.window_size_changed = false;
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

    // The echo of a key that came after a change of the window's size
    // follows the new window, from where the console has the cursor now.
    void write_character(unsigned char byte) {
        if (screen_.keys.window_size_changed) take_cursor(screen_, console_);
        windows::write_character(screen_, console_, byte);
    }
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
    if (screen.switched_from_code_page != 0) console.set_output_code_page(screen.switched_from_code_page);
    if (screen.switched_from_input_code_page != 0) console.set_input_code_page(screen.switched_from_input_code_page);
    screen.switched_from_code_page = 0;
    screen.switched_from_input_code_page = 0;
}

void hold_window_after_report(ConsoleScreen& screen, ConsoleServices& console) {
    if (console.attached_process_count() != 1) return;
    take_cursor(screen, console);
    for (const char* byte = window_hold_notice; *byte != '\0'; ++byte) {
        write_character(screen, console, static_cast<unsigned char>(*byte));
    }
    write_character(screen, console, streams::carriage_return);
    write_character(screen, console, streams::line_feed);
    show_cursor(screen, console);
    // Only Enter closes: the keys before it are not the program's to show.
    const line_editing::KeyCode enter = line_editing::typed(line_editing::key_enter);
    while (read_key(screen.keys, console) != enter) continue;
}

}  // namespace quorvane::console::windows
