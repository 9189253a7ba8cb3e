#include "console/number_rendering.hpp"
#include "console/pending_error.hpp"
#include "console/stream_writing.hpp"

namespace quorvane::console {

void write_number(TextStream& stream, int field_width, int decimals, long double value, NumberKind kind) {
    // A pending code means the write would place nothing; the rendering is
    // not even started.
    if (pending_error() != 0) return;
    NumberText text;
    render_number(value, kind, field_width, decimals, text);
    // The rendering has put the blanks in front already, so the literal
    // write adds none.
    write_literal(stream, field_width, std::string_view(text.characters, static_cast<std::size_t>(text.length)));
}

}  // namespace quorvane::console
