#include "console/wincon/console_screen.hpp"

#include "streams/control_bytes.hpp"

namespace quorvane::console::windows {

namespace {

constexpr unsigned char bell = 7;
constexpr unsigned char backspace = 8;
constexpr unsigned char blank = 32;

// Key codes that line entry acts on.
constexpr unsigned char key_enter = 13;
constexpr unsigned char key_backspace = 8;
constexpr unsigned char key_ctrl_s = 19;
constexpr unsigned char key_ctrl_y = 25;
constexpr unsigned char key_ctrl_z = 26;
constexpr unsigned char key_escape = 27;
constexpr unsigned char special_home = 71;
constexpr unsigned char special_left = 75;
constexpr unsigned char special_right = 77;
constexpr unsigned char special_end = 79;
constexpr unsigned char special_keypad_slash = 53;
constexpr unsigned char slash = 47;

void switch_code_page(ConsoleScreen& screen, ConsoleServices& console) {
    const unsigned previous = console.output_code_page();
    console.set_output_code_page(console.system_code_page());
    screen.switched_from_code_page = previous;
}

void take_cursor(ConsoleScreen& screen, ConsoleServices& console) {
    ScreenBufferInfo info{};
    console.read_screen_buffer_info(info);
    screen.cursor_column = info.cursor_column + 1;
    screen.cursor_row = info.cursor_row + 1;
}

void show_cursor(const ConsoleScreen& screen, ConsoleServices& console) {
    console.set_cursor(screen.cursor_column - 1, screen.cursor_row - 1);
}

void scroll_one_row(const ConsoleScreen& screen, ConsoleServices& console) {
    console.scroll_up_one_row(screen.window_left - 1, screen.window_top - 1, screen.window_right - 1,
                              screen.window_bottom - 1, screen.attribute);
}

void write_character(ConsoleScreen& screen, ConsoleServices& console, unsigned char byte) {
    switch (byte) {
        case bell: break;
        case backspace:
            // Never back onto the previous row.
            if (screen.cursor_column > screen.window_left) --screen.cursor_column;
            break;
        case streams::line_feed: ++screen.cursor_row; break;
        case streams::carriage_return: screen.cursor_column = screen.window_left; break;
        default:
            console.write_cell(screen.cursor_column - 1, screen.cursor_row - 1, byte, screen.attribute);
            ++screen.cursor_column;
            break;
    }
    // The wrap comes as soon as the last column is written, not with the
    // next character.
    if (screen.cursor_column > screen.window_right) {
        screen.cursor_column = screen.window_left;
        ++screen.cursor_row;
    }
    while (screen.cursor_row > screen.window_bottom) {
        scroll_one_row(screen, console);
        --screen.cursor_row;
    }
}

// The line being typed: the bytes stored so far, where the next key goes
// and how far the line reaches.
struct TypedLine {
    streams::TextStream& stream;
    ConsoleScreen& screen;
    ConsoleServices& console;
};

void erase_one(TypedLine& line) {
    streams::TextStream& stream = line.stream;
    if (stream.position != stream.end || stream.position == 0) return;
    write_character(line.screen, line.console, backspace);
    write_character(line.screen, line.console, blank);
    write_character(line.screen, line.console, backspace);
    --stream.position;
    --stream.end;
}

void move_left(TypedLine& line) {
    if (line.stream.position == 0) return;
    --line.stream.position;
    write_character(line.screen, line.console, backspace);
}

void move_right(TypedLine& line) {
    streams::TextStream& stream = line.stream;
    if (stream.position >= stream.end) return;
    write_character(line.screen, line.console, stream.buffer[stream.position]);
    ++stream.position;
}

void move_to_end(TypedLine& line) {
    while (line.stream.position < line.stream.end) move_right(line);
}

void erase_line(TypedLine& line) {
    move_to_end(line);
    while (line.stream.end > 0) erase_one(line);
}

void store(TypedLine& line, unsigned char code) {
    streams::TextStream& stream = line.stream;
    if (stream.position >= streams::longest_typed_line) return;
    stream.buffer[stream.position] = code;
    ++stream.position;
    write_character(line.screen, line.console, code);
}

void act_on_special_key(TypedLine& line, unsigned char code) {
    switch (code) {
        case special_home:
            while (line.stream.position > 0) move_left(line);
            break;
        case special_left: move_left(line); break;
        case special_right: move_right(line); break;
        case special_end: move_to_end(line); break;
        case special_keypad_slash: store(line, slash); break;
        default: break;
    }
}

// Gives false once Enter has been pressed.
bool act_on_key(TypedLine& line, unsigned char code) {
    switch (code) {
        case key_enter: return false;
        case key_backspace:
        case key_ctrl_s: erase_one(line); break;
        case key_ctrl_y:
        case key_escape: erase_line(line); break;
        case key_ctrl_z: break;
        case 0: act_on_special_key(line, read_key(line.screen.keys, line.console)); break;
        default: store(line, code); break;
    }
    return true;
}

}  // namespace

void bind_screen(ConsoleScreen& screen, ConsoleServices& console) {
    ScreenBufferInfo info{};
    console.read_screen_buffer_info(info);
    screen.attribute = static_cast<std::uint16_t>(info.attributes & 0xFF);
    screen.window_left = info.window_left + 1;
    screen.window_top = info.window_top + 1;
    screen.window_right = info.window_right + 1;
    screen.window_bottom = info.window_bottom + 1;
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
    stream.position = 0;
    stream.end = 0;
    TypedLine line{stream, screen, console};
    for (;;) {
        // The end is the furthest the position has reached: the line's
        // length.
        if (stream.position > stream.end) stream.end = stream.position;
        show_cursor(screen, console);
        if (!act_on_key(line, read_key(screen.keys, console))) break;
    }
    write_character(screen, console, streams::carriage_return);
    write_character(screen, console, streams::line_feed);
    stream.buffer[stream.end] = streams::carriage_return;
    stream.buffer[stream.end + 1] = streams::line_feed;
    stream.end += 2;
    restore_code_page(screen, console);
    stream.position = 0;
    show_cursor(screen, console);
}

void clear_window(const ConsoleScreen& screen, ConsoleServices& console) {
    const int width = screen.window_right - screen.window_left + 1;
    for (int row = screen.window_top; row <= screen.window_bottom; ++row) {
        console.fill_blanks(screen.window_left - 1, row - 1, width, screen.attribute);
    }
    console.set_cursor(screen.window_left - 1, screen.window_top - 1);
}

void restore_code_page(ConsoleScreen& screen, ConsoleServices& console) {
    if (screen.switched_from_code_page == 0) return;
    console.set_output_code_page(screen.switched_from_code_page);
    screen.switched_from_code_page = 0;
}

}  // namespace quorvane::console::windows
