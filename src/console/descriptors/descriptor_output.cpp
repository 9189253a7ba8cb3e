#include "console/descriptors/descriptor_output.hpp"

#include "streams/pending_error.hpp"

namespace quorvane::console {

// The platform's write_whole does the writing; what a refusal means to the
// run is the same everywhere.
void pass_on_output(int descriptor, const void* bytes, std::size_t count) {
    if (!write_whole(descriptor, bytes, count) && streams::pending_error() == 0) {
        streams::set_pending_error(streams::error_write_refused);
    }
}

}  // namespace quorvane::console
