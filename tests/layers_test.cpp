#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

// The folders of src/ are layers, bottom up: the processors (machine),
// numbers, streams, console, dialogue, lifecycle, then the entry point. A
// file may include its own layer and those below it, never one above.
// Inside a layer the subfolders of every folder, at every depth, include
// one another without a loop. A folder's own files stand apart from that:
// they declare what its subfolders implement (a seam such as
// numbers/extended.hpp, whose x87/ and soft/ both build on the folder's own
// headers). A name without a folder ("frame_layout.hpp") is found through
// the include path in the build's processor folder, src/machine/<processor>/,
// and must lie in every one of them.

namespace {

namespace fs = std::filesystem;

constexpr const char* layers[] = {"machine", "numbers", "streams", "console", "dialogue", "lifecycle"};
constexpr int entry_point_layer = static_cast<int>(std::size(layers));

const fs::path source_root = fs::path(QUORVANE_SOURCE_DIR) / "src";

// The layer of a path below src/, by its first folder; -1 for none.
int layer_of(const std::string& path_below_src) {
    const std::string folder = path_below_src.substr(0, path_below_src.find('/'));
    for (int layer = 0; layer < entry_point_layer; ++layer) {
        if (folder == layers[layer]) return layer;
    }
    return folder == path_below_src ? entry_point_layer : -1;
}

std::vector<std::string> processor_folders() {
    std::vector<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(source_root / "machine")) {
        if (entry.is_directory() && entry.path().filename() != "linux") {
            folders.push_back("machine/" + entry.path().filename().string());
        }
    }
    return folders;
}

struct Include {
    std::string file;      // the including file, below src/
    std::string included;  // the included file, below src/
};

// Every quoted include in src/, with a name without a folder resolved in
// each processor folder that holds it.
std::vector<Include> includes_of_src(std::vector<std::string>& problems) {
    const std::vector<std::string> processors = processor_folders();
    std::vector<Include> includes;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source_root)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = fs::relative(entry.path(), source_root).generic_string();
        std::ifstream text(entry.path());
        for (std::string line; std::getline(text, line);) {
            const std::string marker = "#include \"";
            if (line.rfind(marker, 0) != 0) continue;
            const std::string name = line.substr(marker.size(), line.find('"', marker.size()) - marker.size());
            if (name.find('/') != std::string::npos) {
                if (!fs::exists(source_root / name))
                    problems.push_back(file + " includes " + name + ", which is not in src/");
                includes.push_back({file, name});
                continue;
            }
            for (const std::string& processor : processors) {
                if (fs::exists(source_root / processor / name)) {
                    includes.push_back({file, processor + "/" + name});
                } else {
                    problems.push_back(file + " includes " + name + ", which " + processor + "/ does not hold");
                }
            }
        }
    }
    return includes;
}

std::string folder_of(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? "" : file.substr(0, slash);
}

// Where two files' folders part: their common folder, and the place of
// each below it (the name of its subfolder there, or "." for the common
// folder's own files).
struct Parting {
    std::string common;
    std::string from;
    std::string to;
};

Parting parting_of(const std::string& from_folder, const std::string& to_folder) {
    auto split = [](const std::string& folder) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        while (!folder.empty() && start <= folder.size()) {
            const std::size_t slash = folder.find('/', start);
            parts.push_back(folder.substr(start, slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return parts;
    };
    const std::vector<std::string> from = split(from_folder);
    const std::vector<std::string> to = split(to_folder);
    std::size_t shared = 0;
    while (shared < from.size() && shared < to.size() && from[shared] == to[shared]) ++shared;
    std::string common;
    for (std::size_t part = 0; part < shared; ++part) common += (part == 0 ? "" : "/") + from[part];
    return {common, shared < from.size() ? from[shared] : ".", shared < to.size() ? to[shared] : "."};
}

// The places of one folder and the arrows between them, with one include
// that makes each arrow.
using Arrows = std::map<std::string, std::map<std::string, std::string>>;

// A loop among the places of one folder, as the places it passes; empty
// for none.
std::vector<std::string> find_loop(const Arrows& arrows) {
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::vector<std::string> loop;
    auto visit = [&](auto& self, const std::string& place) -> bool {
        state[place] = 1;
        path.push_back(place);
        const auto found = arrows.find(place);
        if (found != arrows.end()) {
            for (const auto& [next, include] : found->second) {
                if (state[next] == 1) {
                    loop.assign(std::find(path.begin(), path.end(), next), path.end());
                    loop.push_back(next);
                    return true;
                }
                if (state[next] == 0 && self(self, next)) return true;
            }
        }
        path.pop_back();
        state[place] = 2;
        return false;
    };
    for (const auto& [place, ignored] : arrows) {
        if (state[place] == 0 && visit(visit, place)) return loop;
    }
    return {};
}

TEST(Layers, NoIncludeClimbsALayer) {
    std::vector<std::string> problems;
    const std::vector<Include> includes = includes_of_src(problems);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    EXPECT_GT(includes.size(), 0u);
    for (const Include& include : includes) {
        const int own_layer = layer_of(include.file);
        const int included_layer = layer_of(include.included);
        EXPECT_GE(own_layer, 0) << include.file << " lies in no layer";
        EXPECT_GE(included_layer, 0) << include.file << " includes " << include.included << ", which lies in no layer";
        EXPECT_LE(included_layer, own_layer)
            << include.file << " includes " << include.included << " from a layer above";
    }
}

TEST(Layers, NoLoopBetweenFoldersAtAnyDepth) {
    std::vector<std::string> problems;
    std::map<std::string, Arrows> arrows_in_folder;
    for (const Include& include : includes_of_src(problems)) {
        const Parting parting = parting_of(folder_of(include.file), folder_of(include.included));
        if (parting.from == "." || parting.to == ".") continue;
        arrows_in_folder[parting.common][parting.from][parting.to] = include.file + " includes " + include.included;
    }
    EXPECT_GT(arrows_in_folder.size(), 1u);
    for (const auto& [folder, arrows] : arrows_in_folder) {
        const std::vector<std::string> loop = find_loop(arrows);
        if (loop.empty()) continue;
        std::string shown;
        for (std::size_t step = 0; step + 1 < loop.size(); ++step) {
            shown += "\n  " + arrows.at(loop[step]).at(loop[step + 1]);
        }
        ADD_FAILURE() << "a loop between the folders of src/" << folder << ":" << shown;
    }
}

// Each processor's pieces lie in its folder of the processor layer, and
// nowhere else: no other folder of src/ or tests/ is named after one.
TEST(Layers, ProcessorFoldersOnlyInTheProcessorLayer) {
    std::set<std::string> processors;
    for (const std::string& folder : processor_folders()) processors.insert(folder.substr(folder.find('/') + 1));
    processors.erase("web");  // the page's platform folders share the web module's name
    const fs::path project_root(QUORVANE_SOURCE_DIR);
    for (const char* tree : {"src", "tests"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(project_root / tree)) {
            if (!entry.is_directory() || processors.count(entry.path().filename().string()) == 0) continue;
            const std::string folder = fs::relative(entry.path(), project_root).generic_string();
            const std::string layer_folder = std::string(tree) + "/machine/" + entry.path().filename().string();
            EXPECT_EQ(folder, layer_folder) << folder << " is a processor's folder outside " << tree << "/machine/";
        }
    }
}

// The include path chooses a processor's pieces, never the code: no
// include in src/ stands inside a condition on a processor's macro.
TEST(Layers, NoProcessorConditionChoosesAnInclude) {
    const char* processor_macros[] = {"__x86_64__", "__aarch64__", "__arm__", "__riscv", "__EMSCRIPTEN__", "__wasm"};
    auto names_a_processor = [&](const std::string& condition) {
        return std::any_of(std::begin(processor_macros), std::end(processor_macros),
                           [&](const char* macro) { return condition.find(macro) != std::string::npos; });
    };
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source_root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream text(entry.path());
        std::vector<bool> processor_conditions;  // one for each open #if
        for (std::string line; std::getline(text, line);) {
            if (line.rfind("#if", 0) == 0) {
                processor_conditions.push_back(names_a_processor(line));
            } else if (line.rfind("#elif", 0) == 0 && !processor_conditions.empty()) {
                processor_conditions.back() = processor_conditions.back() || names_a_processor(line);
            } else if (line.rfind("#endif", 0) == 0 && !processor_conditions.empty()) {
                processor_conditions.pop_back();
            } else if (line.rfind("#include", 0) == 0) {
                EXPECT_TRUE(
                    std::none_of(processor_conditions.begin(), processor_conditions.end(), [](bool on) { return on; }))
                    << fs::relative(entry.path(), source_root).generic_string()
                    << " chooses an include by processor: " << line;
            }
        }
    }
}

}  // namespace
