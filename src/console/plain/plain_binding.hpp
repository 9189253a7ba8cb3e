#pragma once

#include <sys/types.h>

#include <cstddef>

#include "console/binding.hpp"
#include "streams/text_stream.hpp"

namespace quorvane::console {

// Open operations that bind a stream straight to its descriptor, for runs
// whose standard input or output is a file or a pipe. Output goes out
// unchanged, escape sequences never, in whole buffers and always before the
// program reads more input; input is cut into lines at each LF, without
// echo.
void open_on_plain_descriptor(streams::TextStream& stream);

// Where the line reader takes its bytes from: read(2) on the stream's
// descriptor, unless a harness that runs the dialogue over memory puts its
// own source in its place. Same contract as read(2): the count taken, 0 at
// the end, -1 with errno set on failure.
using PlainByteSource = ssize_t (*)(int descriptor, void* bytes, std::size_t capacity);
void use_plain_byte_source(PlainByteSource source);

// Sets both standard streams up on descriptors 0 and 1 and opens them,
// each followed by the I/O check.
ConsoleBinding bind_plain_descriptors();

}  // namespace quorvane::console
