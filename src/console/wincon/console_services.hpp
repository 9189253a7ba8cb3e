#pragma once

#include <cstdint>

namespace quorvane::console::windows {

// Every place on the screen buffer is in the console's own coordinates:
// columns and rows from 0. The console screen layer keeps them so too, so
// that nothing converts between the two.
struct CellPosition {
    int column = 0;
    int row = 0;
};

// The rectangle of the buffer that the window shows, inclusive.
struct ConsoleWindow {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct ScreenBufferInfo {
    ConsoleWindow window;
    CellPosition cursor;
    std::uint16_t attributes = 0;
};

// Bits of a key event's control-key state.
inline constexpr std::uint32_t right_alt_held = 0x1;
inline constexpr std::uint32_t left_alt_held = 0x2;
inline constexpr std::uint32_t right_ctrl_held = 0x4;
inline constexpr std::uint32_t left_ctrl_held = 0x8;
inline constexpr std::uint32_t shift_held = 0x10;
inline constexpr std::uint32_t enhanced_key = 0x100;

// One event of the console's input queue. Key events carry the key, in
// the console's input code page; a change of the window's size is told by
// its own flag; every other kind arrives with both flags false.
struct InputEvent {
    bool is_key = false;
    bool key_down = false;
    std::uint16_t virtual_key = 0;
    std::uint16_t scan_code = 0;
    unsigned char character = 0;
    std::uint32_t control_state = 0;
    bool is_window_size_change = false;
};

// What the console screen layer asks of the console, each call one service
// of the platform's console. Results that the layer does not examine are
// not given.
class ConsoleServices {
public:
    virtual ~ConsoleServices() = default;
    // Leaves the record as it was when the query fails.
    virtual void read_screen_buffer_info(ScreenBufferInfo& info) = 0;
    // One cell: the byte as a character and the attribute, without moving
    // the console's cursor or interpreting the byte.
    virtual void write_cell(int column, int row, unsigned char byte, std::uint16_t attribute) = 0;
    // Moves rows top + 1 to bottom, columns left to right, up one row,
    // clipped to that rectangle; the bottom row becomes blanks.
    virtual void scroll_up_one_row(int left, int top, int right, int bottom, std::uint16_t attribute) = 0;
    // Blanks in the attribute from the cell on, count cells along the row.
    virtual void fill_blanks(int column, int row, int count, std::uint16_t attribute) = 0;
    virtual void set_cursor(int column, int row) = 0;
    virtual unsigned output_code_page() = 0;
    virtual unsigned system_code_page() = 0;
    virtual void set_output_code_page(unsigned code_page) = 0;
    // The code page of the characters that key events carry.
    virtual unsigned input_code_page() = 0;
    virtual void set_input_code_page(unsigned code_page) = 0;
    virtual int pending_input_events() = 0;
    virtual InputEvent read_input_event() = 0;
    // Returns once the input queue holds an event; uses no processor time
    // while it waits.
    virtual void wait_for_input() = 0;
    // How many processes share the console, this one included; 0 when the
    // console does not say.
    virtual int attached_process_count() = 0;
};

}  // namespace quorvane::console::windows
