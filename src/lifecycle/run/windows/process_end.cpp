/*
 * The Windows end of the process, through ExitProcess; its exit code is unsigned, hence the cast.
 */
#include "lifecycle/run/process_end.hpp"

#include <windows.h>

namespace quorvane::lifecycle {

void end_process(int exit_code) { ExitProcess(static_cast<UINT>(exit_code)); }

}  // namespace quorvane::lifecycle
