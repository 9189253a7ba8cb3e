#pragma once

#include "console/binding.hpp"
#include "streams/text_stream.hpp"

namespace quorvane::console {

// Open operations that bind a stream straight to its descriptor, for runs
// whose standard input or output is a file or a pipe. Output goes out
// unchanged, escape sequences never, in whole buffers and always before the
// program reads more input; input is cut into lines at each LF, without
// echo.
void open_on_plain_descriptor(streams::TextStream& stream);

// Sets both standard streams up on descriptors 0 and 1 and opens them,
// each followed by the I/O check.
ConsoleBinding bind_plain_descriptors();

}  // namespace quorvane::console
