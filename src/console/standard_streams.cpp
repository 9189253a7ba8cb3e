/*
 * Gives each standard stream its descriptor and the binding's open operation, then opens it,
 * output before input; the pending-error check runs after each open, before the next stream is
 * touched.
 */
#include "console/standard_streams.hpp"

#include <unistd.h>

#include "streams/pending_error.hpp"

namespace quorvane::console {

void open_standard_streams(streams::StreamOperation open_operation) {
    streams::assign_stream(streams::standard_output(), STDOUT_FILENO, open_operation);
    streams::open_stream(streams::standard_output(), streams::StreamMode::output);
    streams::stop_on_pending_error();
    streams::assign_stream(streams::standard_input(), STDIN_FILENO, open_operation);
    streams::open_stream(streams::standard_input(), streams::StreamMode::input);
    streams::stop_on_pending_error();
}

}  // namespace quorvane::console
