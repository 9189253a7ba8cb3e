#pragma once

#include <string_view>

#include "streams/text_stream.hpp"

namespace quorvane::streams {

// Each operation does nothing while an error code is pending, and leaves
// 103 (closed) or 105 (open for input) on a stream it cannot write.

// Places the text (at most 255 bytes) after blanks up to the field width.
void write_literal(TextStream& stream, int field_width, std::string_view text);

// Places one byte after blanks up to the field width.
void write_character(TextStream& stream, int field_width, unsigned char byte);

// Passes the buffer on the way the stream does at a flush, whatever its
// state: the I/O check that follows every operation keeps a pending code
// from reaching it.
void flush(TextStream& stream);

// Places the line-end text CR LF, then flushes.
void write_line_end(TextStream& stream);

}  // namespace quorvane::streams
