#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "console/wincon/console_services.hpp"

// A console of cells and an input queue, answering the console screen
// layer's calls the way the system's console does.

namespace quorvane::testing_support {

using console::windows::InputEvent;

class FakeConsole final : public console::windows::ConsoleServices {
public:
    static constexpr std::uint16_t attribute = 0x1E;
    static constexpr unsigned own_code_page = 437;
    static constexpr unsigned system_page = 1252;

    // A window of the given size at the buffer's top-left; the buffer is no
    // larger than the window.
    FakeConsole(int columns, int rows)
        : columns_(columns), rows_(rows), characters_(columns * rows, '.'), attributes_(columns * rows, 0x07) {}

    void read_screen_buffer_info(console::windows::ScreenBufferInfo& info) override {
        if (query_fails) return;
        info = {{0, 0, columns_ - 1, rows_ - 1}, {cursor_column, cursor_row}, attribute};
    }
    void write_cell(int column, int row, unsigned char byte, std::uint16_t cell_attribute) override {
        if (!inside(column, row)) {
            ++cells_written_outside;
            return;
        }
        code_pages_seen_while_writing.push_back(code_page);
        characters_[index(column, row)] = static_cast<char>(byte);
        attributes_[index(column, row)] = cell_attribute;
    }
    void scroll_up_one_row(int left, int top, int right, int bottom, std::uint16_t fill) override {
        for (int row = top; row < bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                characters_[index(column, row)] = characters_[index(column, row + 1)];
                attributes_[index(column, row)] = attributes_[index(column, row + 1)];
            }
        }
        fill_blanks(left, bottom, right - left + 1, fill);
        ++scrolls;
    }
    void fill_blanks(int column, int row, int count, std::uint16_t fill) override {
        for (int taken = 0; taken < count && inside(column + taken, row); ++taken) {
            characters_[index(column + taken, row)] = ' ';
            attributes_[index(column + taken, row)] = fill;
        }
    }
    void set_cursor(int column, int row) override {
        if (!inside(column, row)) ++cursor_set_outside;
        cursor_column = column;
        cursor_row = row;
    }
    unsigned output_code_page() override { return code_page; }
    unsigned system_code_page() override { return system_page; }
    void set_output_code_page(unsigned page) override { code_page = page; }
    unsigned input_code_page() override { return input_page; }
    void set_input_code_page(unsigned page) override { input_page = page; }
    int pending_input_events() override { return static_cast<int>(events.size()); }
    // The characters of the events are queued as typed, in code page 1252;
    // the console gives them in its input code page, as the system's does:
    // in its own page the accented letters have other bytes.
    InputEvent read_input_event() override {
        InputEvent event = events.front();
        events.pop_front();
        if (event.is_window_size_change && !sizes_when_read.empty()) {
            change_size(sizes_when_read.front().first, sizes_when_read.front().second);
            sizes_when_read.pop_front();
        }
        if (input_page != system_page) event.character = in_own_code_page(event.character);
        ++events_read;
        return event;
    }
    int attached_process_count() override { return attached_processes; }

    // The window made narrower or wider, as a user dragging its edge does:
    // the console tells it with an event.
    void resize(int columns, int rows) {
        change_size(columns, rows);
        InputEvent resized{};
        resized.is_window_size_change = true;
        events.push_back(resized);
    }
    // The same, but the window changes only when the program reads the
    // event: in the middle of a line, after the keys queued before it.
    void resize_when_read(int columns, int rows) {
        sizes_when_read.emplace_back(columns, rows);
        InputEvent resized{};
        resized.is_window_size_change = true;
        events.push_back(resized);
    }
    void change_size(int columns, int rows) {
        std::string characters(static_cast<std::size_t>(columns * rows), '.');
        std::vector<std::uint16_t> attributes(static_cast<std::size_t>(columns * rows), 0x07);
        for (int row = 0; row < rows && row < rows_; ++row) {
            for (int column = 0; column < columns && column < columns_; ++column) {
                characters[static_cast<std::size_t>(row * columns + column)] = characters_[index(column, row)];
                attributes[static_cast<std::size_t>(row * columns + column)] = attributes_[index(column, row)];
            }
        }
        columns_ = columns;
        rows_ = rows;
        characters_ = characters;
        attributes_ = attributes;
    }
    // The real console waits here for the next key; the fake has none to
    // give, so a test that runs out of keys fails instead of hanging.
    void wait_for_input() override {
        ++waits;
        if (events.empty()) throw std::runtime_error("waiting for a key that no test gives");
    }

    std::string row_text(int row) const { return characters_.substr(index(0, row), columns_); }
    std::uint16_t attribute_at(int column, int row) const { return attributes_[index(column, row)]; }

    int cursor_column = 0;
    int cursor_row = 0;
    unsigned code_page = own_code_page;
    unsigned input_page = own_code_page;
    int attached_processes = 2;
    int events_read = 0;
    bool query_fails = false;
    int scrolls = 0;
    int waits = 0;
    // Nothing is ever written, nor the cursor set, outside the window.
    int cells_written_outside = 0;
    int cursor_set_outside = 0;
    std::deque<std::pair<int, int>> sizes_when_read;
    std::vector<unsigned> code_pages_seen_while_writing;
    std::deque<InputEvent> events;

private:
    // The few letters the tests type, from code page 1252 to 437.
    static unsigned char in_own_code_page(unsigned char typed) {
        switch (typed) {
            case 0xE9: return 0x82;  // e acute
            case 0xFC: return 0x81;  // u diaeresis
            default: return typed < 0x80 ? typed : '?';
        }
    }

    bool inside(int column, int row) const { return column >= 0 && column < columns_ && row >= 0 && row < rows_; }
    std::size_t index(int column, int row) const { return static_cast<std::size_t>(row * columns_ + column); }

    int columns_;
    int rows_;
    std::string characters_;
    std::vector<std::uint16_t> attributes_;
};

}  // namespace quorvane::testing_support
