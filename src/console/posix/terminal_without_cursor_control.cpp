#include "console/posix/terminal_without_cursor_control.hpp"

#include "console/plain/plain_binding.hpp"
#include "console/standard_streams.hpp"

namespace quorvane::console {

namespace {

void clear_nothing() {}
void release_nothing() {}

}  // namespace

void open_on_terminal_without_cursor_control(streams::TextStream& stream) {
    open_on_plain_descriptor(stream);
    // Whoever types sees each piece of the conversation as it is written:
    // a flush shows the held bytes the way a full buffer does.
    if (stream.mode == streams::StreamMode::output) stream.pass_on_at_flush = stream.pass_on_when_full;
}

ConsoleBinding bind_terminal_without_cursor_control() {
    open_standard_streams(open_on_terminal_without_cursor_control);
    return {clear_nothing, release_nothing};
}

}  // namespace quorvane::console
