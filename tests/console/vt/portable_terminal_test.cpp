#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

// The terminal part that any console speaking escape sequences reuses (the
// POSIX terminal now, the page's terminal next) and the line editor under
// it must not reach, through any header, for what only a POSIX terminal
// device has: termios, signals, descriptors and their waits.

namespace {

namespace fs = std::filesystem;

const fs::path source_root = fs::path(QUORVANE_SOURCE_DIR) / "src";

const char* const portable_folders[] = {"console/vt", "console/line_editing"};

const char* const device_headers[] = {
    "<termios.h>", "<signal.h>", "<csignal>", "<unistd.h>", "<poll.h>", "<fcntl.h>", "<sys/", "<windows.h>",
};
const char* const device_folders[] = {"console/posix/", "console/descriptors/", "console/windows/"};

struct Include {
    std::string text;          // as written, with its quotes or angle brackets
    std::string project_path;  // below src/ for a project header, else empty
};

std::vector<Include> includes_of(const fs::path& file) {
    std::vector<Include> found;
    std::ifstream text(file);
    for (std::string line; std::getline(text, line);) {
        if (line.rfind("#include ", 0) != 0) continue;
        const std::string written = line.substr(9, line.find_first_of(">\"", 10) - 8);
        found.push_back({written, written[0] == '"' ? written.substr(1, written.size() - 2) : ""});
    }
    return found;
}

// Follows the project's own headers from the file; every include met on the
// way is checked.
void check_closure(const std::string& start, const std::string& project_path, std::set<std::string>& visited) {
    if (!visited.insert(project_path).second) return;
    for (const Include& include : includes_of(source_root / project_path)) {
        for (const char* header : device_headers) {
            EXPECT_NE(include.text.rfind(header, 0), 0u)
                << start << " reaches " << include.text << " through " << project_path;
        }
        if (include.project_path.empty()) continue;
        for (const char* folder : device_folders) {
            EXPECT_NE(include.project_path.rfind(folder, 0), 0u)
                << start << " reaches " << include.project_path << " through " << project_path;
        }
        check_closure(start, include.project_path, visited);
    }
}

TEST(PortableTerminal, IncludesNothingOfATerminalDevice) {
    int files = 0;
    for (const char* folder : portable_folders) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source_root / folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string file = fs::relative(entry.path(), source_root).generic_string();
            std::set<std::string> visited;
            check_closure(file, file, visited);
            ++files;
        }
    }
    EXPECT_GT(files, 10);
}

}  // namespace
