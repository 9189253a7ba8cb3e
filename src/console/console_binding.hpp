#pragma once

#include "console/text_stream.hpp"

namespace quorvane::console {

// A binding of the two standard streams to the outside: it opens them and
// supplies the screen clear and the finishing step of the exit.
struct ConsoleBinding {
    void (*clear_screen)();
    // Gives the outside back as it was found; async-signal-safe, since a
    // fault or a signal may end the run at any point.
    void (*release)();
};

// Sets both standard streams up afresh on descriptors 0 and 1 with the
// binding's open operation and opens them, output first, each followed by
// the I/O check.
void open_standard_streams(StreamOperation open_operation);

// Binds the standard streams to the terminal when standard input and
// standard output are both terminals, to the plain descriptors otherwise.
// Each stream is opened and followed by the I/O check.
void bind_console();

// Blanks the window and puts the cursor in its top-left cell; writes
// nothing when the streams are bound to plain descriptors.
void clear_screen();

// The console layer's finishing step of the exit sequence.
void release_console();

}  // namespace quorvane::console
