#pragma once

#include "streams/text_reading.hpp"

namespace quorvane::console::web {

// Hands the page what each number read took from its line and the rest of
// that line, so that the page can say, under the terminal, when a line held
// more than the program read. The page is told the program's own finding;
// it does not cut the line itself.
void tell_page_number_taken(const streams::NumberTaken& taken);

}  // namespace quorvane::console::web
