#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// The folders of src/ are layers, bottom up: numbers, streams, console,
// dialogue, lifecycle, then the entry point. A file may include its own
// layer and those below it, never one above.

namespace {

namespace fs = std::filesystem;

constexpr const char* layers[] = {"numbers", "streams", "console", "dialogue", "lifecycle"};
constexpr int entry_point_layer = static_cast<int>(std::size(layers));

// The layer of a path below src/, by its first folder; -1 for none.
int layer_of(const std::string& path_below_src) {
    const std::string folder = path_below_src.substr(0, path_below_src.find('/'));
    for (int layer = 0; layer < entry_point_layer; ++layer) {
        if (folder == layers[layer]) return layer;
    }
    return folder == path_below_src ? entry_point_layer : -1;
}

TEST(Layers, NoIncludeClimbsALayer) {
    const fs::path source_root = fs::path(QUORVANE_SOURCE_DIR) / "src";
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source_root)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = fs::relative(entry.path(), source_root).generic_string();
        const int own_layer = layer_of(file);
        ASSERT_GE(own_layer, 0) << file << " lies in no layer";
        ++files;
        std::ifstream text(entry.path());
        for (std::string line; std::getline(text, line);) {
            const std::string marker = "#include \"";
            if (line.rfind(marker, 0) != 0) continue;
            const std::string included = line.substr(marker.size(), line.find('"', marker.size()) - marker.size());
            const int included_layer = layer_of(included);
            EXPECT_GE(included_layer, 0) << file << " includes " << included << ", which lies in no layer";
            EXPECT_LE(included_layer, own_layer) << file << " includes " << included << " from a layer above";
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
