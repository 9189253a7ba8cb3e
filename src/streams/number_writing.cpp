#include "streams/number_writing.hpp"

#include "numbers/number_rendering.hpp"
#include "streams/pending_error.hpp"
#include "streams/stream_writing.hpp"

namespace quorvane::streams {

void write_number(TextStream& stream, int field_width, int decimals, numbers::Extended value) {
    // A pending code means the write would place nothing; the rendering is
    // not even started.
    if (pending_error() != 0) return;
    numbers::NumberText text;
    numbers::render_number(value, field_width, decimals, text);
    // The rendering has put the blanks in front already, so the literal
    // write adds none.
    write_literal(stream, field_width, std::string_view(text.characters, static_cast<std::size_t>(text.length)));
}

}  // namespace quorvane::streams
