#pragma once

#include "console/line_editing/key_code.hpp"
#include "console/line_editing/line_screen.hpp"
#include "streams/text_stream.hpp"

namespace quorvane::console::line_editing {

// The editing rules of every console: which key does what, and the bytes
// the editor writes of its own.
namespace editing_table {

constexpr unsigned char blank = 32;
constexpr unsigned char slash = '/';

enum class Action { finish, erase_one, erase_line, home, left, right, to_end, type_slash, nothing, store };

// What each key does to the line. Any other typed byte is stored at the
// position; any other special key does nothing.
struct EditingRule {
    KeyCode key;
    Action action;
};

constexpr EditingRule editing_rules[] = {
    {typed(key_enter), Action::finish},
    {typed(key_backspace), Action::erase_one},
    {typed(key_erase_one), Action::erase_one},
    {typed(key_erase_line), Action::erase_line},
    {typed(key_escape), Action::erase_line},
    {typed(key_end_of_file), Action::nothing},
    {special_key(scan_home), Action::home},
    {special_key(scan_left), Action::left},
    {special_key(scan_right), Action::right},
    {special_key(scan_end), Action::to_end},
    {special_key(scan_keypad_slash), Action::type_slash},
};

constexpr Action action_for(KeyCode key) {
    for (const EditingRule& rule : editing_rules) {
        if (rule.key == key) return rule.action;
    }
    return key.special ? Action::nothing : Action::store;
}

}  // namespace editing_table

// The line being typed, in the input stream's buffer, and its echo on the
// screen, the same on every console: typing overwrites at the position;
// erasing works only at the end of the line; Esc and Ctrl+Y erase the whole
// line, Ctrl+Z does nothing; the line holds at most 254 bytes. The buffer
// holds the line's bytes from 0 to end - 1; position is where the next
// typed byte goes.
template <LineScreen Screen>
class LineEditor {
public:
    // Begins an empty line: position and end 0.
    LineEditor(streams::TextStream& stream, Screen& screen);

    // Acts on one key; true when the key was Enter, which echoes a line end
    // and leaves the line in the buffer with CR LF at its end, position 0.
    bool act(KeyCode key);

    // After a stop the shell has written on the screen: the part of the
    // line typed so far is written again where the cursor stands now, and
    // the cursor put back at the position, so typing goes on where it shows.
    void write_typed_part_again();

private:
    void store(unsigned char byte);
    void erase_one();
    void erase_line();
    void left();
    void right();
    void home();
    void to_end();
    void finish();
    bool step_back_across_wrap(unsigned char byte_before_cursor, bool blank_the_cell);

    streams::TextStream& stream_;
    Screen& screen_;
};

template <LineScreen Screen>
LineEditor<Screen>::LineEditor(streams::TextStream& stream, Screen& screen) : stream_(stream), screen_(screen) {
    stream_.position = 0;
    stream_.end = 0;
}

template <LineScreen Screen>
bool LineEditor<Screen>::act(KeyCode key) {
    using editing_table::Action;
    switch (editing_table::action_for(key)) {
        case Action::finish: finish(); return true;
        case Action::erase_one: erase_one(); break;
        case Action::erase_line: erase_line(); break;
        case Action::home: home(); break;
        case Action::left: left(); break;
        case Action::right: right(); break;
        case Action::to_end: to_end(); break;
        case Action::type_slash: store(editing_table::slash); break;
        case Action::store: store(key.code); break;
        case Action::nothing: break;
    }
    // The end is the furthest position reached: the line's length.
    if (stream_.position > stream_.end) stream_.end = stream_.position;
    return false;
}

template <LineScreen Screen>
void LineEditor<Screen>::write_typed_part_again() {
    for (int index = 0; index < stream_.end; ++index) screen_.write_character(stream_.buffer[index]);
    for (int index = stream_.end; index > stream_.position; --index) {
        if (!step_back_across_wrap(stream_.buffer[index - 1], false)) screen_.write_character(streams::backspace);
    }
}

template <LineScreen Screen>
void LineEditor<Screen>::store(unsigned char byte) {
    if (stream_.position >= streams::longest_typed_line) return;
    stream_.buffer[stream_.position++] = byte;
    screen_.write_character(byte);
}

// A byte whose cell sent the cursor on to the next row is erased where it
// stands, in the last column of the row above, and the cursor stays there:
// the screen shows the line that will be read.
template <LineScreen Screen>
void LineEditor<Screen>::erase_one() {
    if (stream_.position != stream_.end || stream_.position == 0) return;
    if (!step_back_across_wrap(stream_.buffer[stream_.position - 1], true)) {
        screen_.write_character(streams::backspace);
        screen_.write_character(editing_table::blank);
        screen_.write_character(streams::backspace);
    }
    --stream_.position;
    --stream_.end;
}

template <LineScreen Screen>
void LineEditor<Screen>::erase_line() {
    to_end();
    while (stream_.end > 0) erase_one();
}

template <LineScreen Screen>
void LineEditor<Screen>::left() {
    if (stream_.position == 0) return;
    --stream_.position;
    if (!step_back_across_wrap(stream_.buffer[stream_.position], false)) screen_.write_character(streams::backspace);
}

// In the first column, the byte just before the cursor stands in the last
// column of the row above when its cell wrapped the cursor on.
template <LineScreen Screen>
bool LineEditor<Screen>::step_back_across_wrap(unsigned char byte_before_cursor, bool blank_the_cell) {
    return screen_.cursor_in_first_column() && fills_a_cell(byte_before_cursor) &&
           screen_.back_across_wrap(blank_the_cell);
}

template <LineScreen Screen>
void LineEditor<Screen>::home() {
    while (stream_.position > 0) left();
}

// Writing the stored byte again moves the cursor over it.
template <LineScreen Screen>
void LineEditor<Screen>::right() {
    if (stream_.position >= stream_.end) return;
    screen_.write_character(stream_.buffer[stream_.position]);
    ++stream_.position;
}

template <LineScreen Screen>
void LineEditor<Screen>::to_end() {
    while (stream_.position < stream_.end) right();
}

template <LineScreen Screen>
void LineEditor<Screen>::finish() {
    screen_.write_character(streams::carriage_return);
    screen_.write_character(streams::line_feed);
    stream_.buffer[stream_.end] = streams::carriage_return;
    stream_.buffer[stream_.end + 1] = streams::line_feed;
    stream_.end += 2;
    stream_.position = 0;
}

}  // namespace quorvane::console::line_editing
