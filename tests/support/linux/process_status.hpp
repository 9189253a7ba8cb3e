#pragma once

#include <fstream>
#include <sstream>
#include <string>

// What /proc/<pid>/stat tells of a process. The name in parentheses may
// hold blanks and parentheses itself, so the fields are counted from the
// last closing parenthesis.

namespace quorvane::testing_support {

// The fields after the name: the state is the first, field 3 of the line.
inline std::string process_status_fields(int pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(file, stat);
    const std::size_t after_name = stat.rfind(')');
    return after_name == std::string::npos || after_name + 2 >= stat.size() ? "" : stat.substr(after_name + 2);
}

// R running, S asleep, T stopped, ...; '?' when the process is gone.
inline char process_state(int pid) {
    const std::string fields = process_status_fields(pid);
    return fields.empty() ? '?' : fields[0];
}

// User and system time together (fields 14 and 15), in clock ticks.
inline long cpu_ticks(int pid) {
    std::istringstream fields(process_status_fields(pid));
    std::string field;
    long user = 0;
    long system = 0;
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14) user = std::stol(field);
        if (index == 15) system = std::stol(field);
    }
    return user + system;
}

}  // namespace quorvane::testing_support
