#pragma once

#include "console/vt/read_ahead_input.hpp"

namespace quorvane::console::terminal {

// The terminal's input bytes, read from its descriptor. Waiting blocks in
// poll; interrupted calls are made again.
class DescriptorInput final : public ReadAheadInput {
public:
    // A wait for a key's first byte also ends when the event descriptor
    // becomes readable (-1: none).
    void attach(int descriptor, int event_descriptor) {
        descriptor_ = descriptor;
        event_descriptor_ = event_descriptor;
    }

private:
    int read_within(unsigned char* bytes, int room, int milliseconds) override;

    int descriptor_ = -1;
    int event_descriptor_ = -1;
};

}  // namespace quorvane::console::terminal
