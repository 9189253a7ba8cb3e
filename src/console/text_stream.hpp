#pragma once

#include <cstdint>

namespace quorvane::console {

inline constexpr int stream_buffer_size = 256;

enum class StreamMode : std::uint8_t { closed, input, output };

struct TextStream;
using StreamOperation = void (*)(TextStream&);

// One record per stream, alive for the whole run. The standard output stream
// holds output waiting to be shown; the standard input stream holds the
// current typed line, always ending CR LF.
struct TextStream {
    int handle = -1;
    StreamMode mode = StreamMode::closed;
    unsigned char buffer[stream_buffer_size] = {};
    // Output: bytes held, which is also the next free index.
    // Input: index of the next unread byte.
    std::int32_t position = 0;
    // Input only: number of valid bytes of the current line.
    std::int32_t end = 0;
    unsigned char line_end_text[2] = {13, 10};
    const char* name = "";
    // Called by open_stream; sets transfer and flush for the stream's mode.
    StreamOperation open = nullptr;
    // Output: passes the buffer on when a write finds it full.
    // Input: fetches the next line when nothing unread is left; a source
    // that has ended leaves position and end both 0.
    StreamOperation transfer = nullptr;
    // Output: passes the buffer on at every write end and line end.
    // Input: none.
    StreamOperation flush = nullptr;
};

// Sets the stream up afresh on a handle: empty buffer, CR LF line end,
// empty name, closed, with the open operation of its binding.
void assign_stream(TextStream& stream, int handle, StreamOperation open);

// Puts the stream in the mode and lets its open operation choose transfer
// and flush.
void open_stream(TextStream& stream, StreamMode mode);

TextStream& standard_input();
TextStream& standard_output();

}  // namespace quorvane::console
