#pragma once

#include <string>

#include "streams/text_stream.hpp"

// An output stream whose every pass-on, of a full buffer or at a flush, is
// recorded: what it passed on, and how many hand-overs of the buffer that
// took.

namespace quorvane::testing_support {

struct RecordedOutput {
    std::string shown;
    int hand_overs = 0;

    void clear() {
        shown.clear();
        hand_overs = 0;
    }
};

inline RecordedOutput recorded_output;

inline void record_pass_on(streams::TextStream& stream) {
    recorded_output.shown.append(reinterpret_cast<const char*>(stream.buffer),
                                 static_cast<std::size_t>(stream.position));
    stream.position = 0;
    ++recorded_output.hand_overs;
}

// The open operation of a recording stream; input streams are left as they
// are.
inline void open_recording(streams::TextStream& stream) {
    if (stream.mode != streams::StreamMode::output) return;
    stream.pass_on_when_full = record_pass_on;
    stream.pass_on_at_flush = record_pass_on;
}

}  // namespace quorvane::testing_support
