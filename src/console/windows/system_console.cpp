/*
 * Implements the console services over the Win32 console API for the process's own console, with
 * screen calls going to the standard output handle and key calls to the standard input handle,
 * both fetched anew on every call. One instance lives for the whole run, and system_console hands
 * out a reference to it. Coordinates stay ints and are narrowed to SHORT only where a call takes a
 * COORD or SMALL_RECT.
 */
#include "console/windows/system_console.hpp"

#include <windows.h>

namespace quorvane::console::windows {

namespace {

// Narrows to the SHORT fields that COORD holds, so columns and rows are expected within SHORT
// range.
COORD cell(int column, int row) { return {static_cast<SHORT>(column), static_cast<SHORT>(row)}; }

class SystemConsole final : public ConsoleServices {
public:
    void read_screen_buffer_info(ScreenBufferInfo& info) override {
        CONSOLE_SCREEN_BUFFER_INFO record{};
        // On failure it returns before touching info, so the caller's defaults stand, which gives
        // bind_screen its one-cell window and attribute 0.
        if (!GetConsoleScreenBufferInfo(output(), &record)) return;
        info.window = {record.srWindow.Left, record.srWindow.Top, record.srWindow.Right, record.srWindow.Bottom};
        info.cursor = {record.dwCursorPosition.X, record.dwCursorPosition.Y};
        info.attributes = record.wAttributes;
    }

    void write_cell(int column, int row, unsigned char byte, std::uint16_t attribute) override {
        DWORD written = 0;
        const char character = static_cast<char>(byte);
        const WORD attributes = attribute;
        // The character and the attribute are two separate writes to the same cell, and neither
        // moves the console's cursor.
        WriteConsoleOutputCharacterA(output(), &character, 1, cell(column, row), &written);
        WriteConsoleOutputAttribute(output(), &attributes, 1, cell(column, row), &written);
    }

    void scroll_up_one_row(int left, int top, int right, int bottom, std::uint16_t attribute) override {
        const SMALL_RECT window{static_cast<SHORT>(left), static_cast<SHORT>(top), static_cast<SHORT>(right),
                                static_cast<SHORT>(bottom)};
        // The source starts one row below the window's top and lands at the top-left cell, clipped
        // to the window, so each row moves up one and the uncovered bottom row is filled with
        // blanks in the attribute.
        const SMALL_RECT moved{window.Left, static_cast<SHORT>(top + 1), window.Right, window.Bottom};
        CHAR_INFO fill{};
        fill.Char.AsciiChar = ' ';
        fill.Attributes = attribute;
        ScrollConsoleScreenBufferA(output(), &moved, &window, cell(left, top), &fill);
    }

    void fill_blanks(int column, int row, int count, std::uint16_t attribute) override {
        DWORD written = 0;
        FillConsoleOutputAttribute(output(), attribute, static_cast<DWORD>(count), cell(column, row), &written);
        FillConsoleOutputCharacterA(output(), ' ', static_cast<DWORD>(count), cell(column, row), &written);
    }

    void set_cursor(int column, int row) override { SetConsoleCursorPosition(output(), cell(column, row)); }

    unsigned output_code_page() override { return GetConsoleOutputCP(); }
    unsigned system_code_page() override { return GetACP(); }
    void set_output_code_page(unsigned code_page) override { SetConsoleOutputCP(code_page); }
    unsigned input_code_page() override { return GetConsoleCP(); }
    void set_input_code_page(unsigned code_page) override { SetConsoleCP(code_page); }

    int pending_input_events() override {
        DWORD count = 0;
        // A failed count reads as no pending events.
        if (!GetNumberOfConsoleInputEvents(input(), &count)) return 0;
        return static_cast<int>(count);
    }

    InputEvent read_input_event() override {
        INPUT_RECORD record{};
        DWORD taken = 0;
        InputEvent event{};
        // A failed read returns an event with every flag false, which callers take as neither a
        // key nor a resize.
        if (!ReadConsoleInputA(input(), &record, 1, &taken) || taken != 1) return event;
        if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) event.is_window_size_change = true;
        if (record.EventType != KEY_EVENT) return event;
        const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
        event.is_key = true;
        event.key_down = key.bKeyDown != 0;
        event.virtual_key = key.wVirtualKeyCode;
        event.scan_code = key.wVirtualScanCode;
        event.character = static_cast<unsigned char>(key.uChar.AsciiChar);
        event.control_state = key.dwControlKeyState;
        return event;
    }

    void wait_for_input() override { WaitForSingleObject(input(), INFINITE); }

    // Room for two: enough to tell a console of its own from a shared one.
    int attached_process_count() override {
        DWORD processes[2] = {};
        // The call returns the total count of attached processes even when it exceeds the two
        // slots, and 0 when it fails.
        return static_cast<int>(GetConsoleProcessList(processes, 2));
    }

private:
    static HANDLE output() { return GetStdHandle(STD_OUTPUT_HANDLE); }
    static HANDLE input() { return GetStdHandle(STD_INPUT_HANDLE); }
};

SystemConsole the_console;

}  // namespace

ConsoleServices& system_console() { return the_console; }

}  // namespace quorvane::console::windows
