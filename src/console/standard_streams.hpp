#pragma once

#include "streams/text_stream.hpp"

namespace quorvane::console {

// Sets both standard streams up afresh on descriptors 0 and 1 with the
// binding's open operation and opens them, output first, each followed by
// the I/O check. The start-up and every binding set them up this one way.
void open_standard_streams(streams::StreamOperation open_operation);

}  // namespace quorvane::console
