#include "platform/runtime/Content.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/core/Debug.h"
#include "platform/io/Path.h"

namespace engine {
namespace {

struct RootState {
    std::mutex mutex;
    std::string explicitRoot;
    std::string found;
    bool searched = false;
};

RootState& State() {
    static RootState state;
    return state;
}

bool HoldsBuildList(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "build.json", ec);
}

}  // namespace

void Content::SetRoot(std::string path) {
    RootState& s = State();
    std::lock_guard lock(s.mutex);
    s.explicitRoot = std::move(path);
    s.searched = false;
    s.found.clear();
}

std::string Content::Root() {
    RootState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.explicitRoot.empty()) return s.explicitRoot;
    if (!s.searched) {
        s.searched = true;
        s.found = FindDefaultRoot();
        if (s.found.empty())
            Debug::LogError(
                "No content folder: set CARPARK_CONTENT_DIR or keep a \"content\" folder with build.json above the "
                "executable");
    }
    return s.found;
}

std::string Content::FindDefaultRoot() {
    if (const char* env = std::getenv("CARPARK_CONTENT_DIR"); env && *env) return env;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (HoldsBuildList(dir / "content")) return (dir / "content").string();
        if (dir == dir.root_path()) break;
    }
    return {};
}

std::string Content::ResourcePath(std::string_view resourcePath) {
    return Path::Combine(Path::Combine(Root(), "resources"), resourcePath);
}

std::string Content::ScenePath(std::string_view sceneName) {
    return Path::Combine(Path::Combine(Root(), "scenes"), std::string(sceneName) + ".json");
}

std::string Content::BuildListPath() { return Path::Combine(Root(), "build.json"); }

}  // namespace engine
