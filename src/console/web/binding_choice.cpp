#include "console/binding_choice.hpp"

#include "console/web/page_binding.hpp"

namespace quorvane::console {

// In the page there is only the page's terminal.
ConsoleBinding bind_by_platform() { return web::bind_page(); }

}  // namespace quorvane::console
