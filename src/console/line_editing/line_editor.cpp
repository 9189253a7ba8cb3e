#include "console/line_editing/line_editor.hpp"

namespace quorvane::console::line_editing {

namespace {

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

Action action_for(KeyCode key) {
    for (const EditingRule& rule : editing_rules) {
        if (rule.key == key) return rule.action;
    }
    return key.special ? Action::nothing : Action::store;
}

}  // namespace

LineEditor::LineEditor(streams::TextStream& stream, LineScreen& screen) : stream_(stream), screen_(screen) {
    stream_.position = 0;
    stream_.end = 0;
}

bool LineEditor::act(KeyCode key) {
    switch (action_for(key)) {
        case Action::finish: finish(); return true;
        case Action::erase_one: erase_one(); break;
        case Action::erase_line: erase_line(); break;
        case Action::home: home(); break;
        case Action::left: left(); break;
        case Action::right: right(); break;
        case Action::to_end: to_end(); break;
        case Action::type_slash: store(slash); break;
        case Action::store: store(key.code); break;
        case Action::nothing: break;
    }
    // The end is the furthest position reached: the line's length.
    if (stream_.position > stream_.end) stream_.end = stream_.position;
    return false;
}

void LineEditor::write_typed_part_again() {
    for (int index = 0; index < stream_.end; ++index) screen_.write_character(stream_.buffer[index]);
    for (int index = stream_.end; index > stream_.position; --index) {
        if (!step_back_across_wrap(stream_.buffer[index - 1], false)) screen_.write_character(streams::backspace);
    }
}

void LineEditor::store(unsigned char byte) {
    if (stream_.position >= streams::longest_typed_line) return;
    stream_.buffer[stream_.position++] = byte;
    screen_.write_character(byte);
}

// A byte whose cell sent the cursor on to the next row is erased where it
// stands, in the last column of the row above, and the cursor stays there:
// the screen shows the line that will be read.
void LineEditor::erase_one() {
    if (stream_.position != stream_.end || stream_.position == 0) return;
    if (!step_back_across_wrap(stream_.buffer[stream_.position - 1], true)) {
        screen_.write_character(streams::backspace);
        screen_.write_character(blank);
        screen_.write_character(streams::backspace);
    }
    --stream_.position;
    --stream_.end;
}

void LineEditor::erase_line() {
    to_end();
    while (stream_.end > 0) erase_one();
}

void LineEditor::left() {
    if (stream_.position == 0) return;
    --stream_.position;
    if (!step_back_across_wrap(stream_.buffer[stream_.position], false)) screen_.write_character(streams::backspace);
}

// In the first column, the byte just before the cursor stands in the last
// column of the row above when its cell wrapped the cursor on.
bool LineEditor::step_back_across_wrap(unsigned char byte_before_cursor, bool blank_the_cell) {
    return screen_.cursor_in_first_column() && fills_a_cell(byte_before_cursor) &&
           screen_.back_across_wrap(blank_the_cell);
}

void LineEditor::home() {
    while (stream_.position > 0) left();
}

// Writing the stored byte again moves the cursor over it.
void LineEditor::right() {
    if (stream_.position >= stream_.end) return;
    screen_.write_character(stream_.buffer[stream_.position]);
    ++stream_.position;
}

void LineEditor::to_end() {
    while (stream_.position < stream_.end) right();
}

void LineEditor::finish() {
    screen_.write_character(streams::carriage_return);
    screen_.write_character(streams::line_feed);
    stream_.buffer[stream_.end] = streams::carriage_return;
    stream_.buffer[stream_.end + 1] = streams::line_feed;
    stream_.end += 2;
    stream_.position = 0;
}

}  // namespace quorvane::console::line_editing
