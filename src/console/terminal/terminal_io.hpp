#pragma once

#include "console/terminal/byte_source.hpp"
#include "console/terminal/screen_output.hpp"
#include "console/terminal/terminal_screen.hpp"

namespace quorvane::console::terminal {

// Takes the gathered bytes of one display or one key's echo to the terminal.
class OutputSink {
public:
    virtual void send(const ScreenOutput& output) = 0;

protected:
    ~OutputSink() = default;
};

// The terminal as the display and line entry see it.
struct TerminalIo {
    ByteSource& input;
    OutputSink& sink;
    TerminalScreen& screen;
    ScreenOutput& output;
    bool utf8_terminal;
};

}  // namespace quorvane::console::terminal
