#pragma once

#include "console/vt/read_ahead_input.hpp"

namespace quorvane::console::web {

// The bytes the page's terminal sends: the keys as they are typed, and the
// terminal's own answers. The page's input never ends.
class PageInput final : public terminal::ReadAheadInput {
private:
    // A wait without a time limit also ends at a resize.
    int read_within(unsigned char* bytes, int room, int milliseconds) override;
};

}  // namespace quorvane::console::web
