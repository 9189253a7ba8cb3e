#pragma once

#include "console/vt/byte_source.hpp"
#include "console/vt/screen_output.hpp"
#include "console/vt/terminal_screen.hpp"

namespace quorvane::console::terminal {

// Takes the gathered bytes of one display or one key's echo to the terminal.
class OutputSink {
public:
    virtual void send(const ScreenOutput& output) = 0;

protected:
    ~OutputSink() = default;
};

// What became of the terminal while the program was not looking.
enum class TerminalChange { none, resized, resumed };

// Follows the terminal's own changes: a new window size, a return from a
// stop after which the screen holds whatever the shell wrote meanwhile.
class TerminalWatch {
public:
    // Takes in what changed since the last call; after any change the
    // screen gets the window's size now and the cursor where the terminal
    // says it stands.
    virtual TerminalChange catch_up(TerminalScreen& screen) = 0;

protected:
    ~TerminalWatch() = default;
};

// The terminal as the display and line entry see it.
struct TerminalIo {
    ByteSource& input;
    OutputSink& sink;
    TerminalScreen& screen;
    ScreenOutput& output;
    bool utf8_terminal;
    // Nothing changes a terminal that nobody watches.
    TerminalWatch* watch = nullptr;

    TerminalChange catch_up() { return watch == nullptr ? TerminalChange::none : watch->catch_up(screen); }
};

}  // namespace quorvane::console::terminal
