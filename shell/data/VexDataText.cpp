#include "shell/data/VexDataText.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace game {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FindContentFolderAbove(fs::path start) {
    std::error_code ec;
    for (fs::path dir = fs::absolute(start, ec); !ec && !dir.empty(); dir = dir.parent_path()) {
        fs::path candidate = dir / "content";
        if (fs::is_directory(candidate, ec)) return candidate;
        if (dir == dir.parent_path()) break;
    }
    return std::nullopt;
}

std::optional<fs::path> FindContentRoot() {
    if (const char* configured = std::getenv("CARPARK_CONTENT_DIR"); configured && *configured)
        return fs::path(configured);
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (!ec) {
        if (auto found = FindContentFolderAbove(cwd)) return found;
    }
    if (const char* source = std::getenv("CARPARK_SOURCE_DIR"); source && *source)
        return FindContentFolderAbove(source);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LoadVexDataText() {
    std::optional<fs::path> root = FindContentRoot();
    if (!root) return std::nullopt;
    std::ifstream file(*root / "resources" / "vex_data.json", std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

}  // namespace game
