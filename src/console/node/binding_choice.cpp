#include "console/binding_choice.hpp"

#include "console/plain/plain_binding.hpp"

namespace quorvane::console {

// Node.js runs the program through pipes; its own report of a terminal
// (every descriptor says it is one) is not to be believed.
ConsoleBinding bind_by_platform() { return bind_plain_descriptors(); }

}  // namespace quorvane::console
