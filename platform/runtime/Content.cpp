/*
 * Resolves where content lives and builds the paths of scenes, resources and build lists. Root
 * settles the main folder once and remembers it; Roots adds the extra folders that exist, and the
 * scene and build list lookups walk that list in order. All settings sit in one mutex-guarded
 * state, and callers get copies, so a later SetRoot affects only calls made after it.
 */
#include "platform/runtime/Content.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/core/Debug.h"
#include "platform/io/File.h"
#include "platform/io/Path.h"

namespace engine {
namespace {

struct RootState {
    std::mutex mutex;
    std::string explicitRoot;
    std::string found;
    bool searched = false;
    std::vector<std::string> extras;
};

RootState& State() {
    // Constructed on first use, which C++ makes thread-safe, so it is ready even for calls made
    // during static initialisation.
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
    // Forgets the earlier search, so that going back to an empty path looks again, environment
    // variable included.
    s.searched = false;
    s.found.clear();
}

std::string Content::Root() {
    RootState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.explicitRoot.empty()) return s.explicitRoot;
    if (!s.searched) {
        // Set even if the search then fails, so that neither the search nor its error line repeats
        // on each call.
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
    // Taken as given, without looking for a build.json in it; an empty value counts as unset.
    if (const char* env = std::getenv("CARPARK_CONTENT_DIR"); env && *env) return env;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // For /opt/game/bin/app this tries /opt/game/bin/content, /opt/game/content, /opt/content and
    // /content.
    for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (HoldsBuildList(dir / "content")) return (dir / "content").string();
        // The parent of "/" is "/" itself, so without this stop the loop would never end.
        if (dir == dir.root_path()) break;
    }
    return {};
}

void Content::SetExtraRoots(std::vector<std::string> paths) {
    RootState& s = State();
    std::lock_guard lock(s.mutex);
    s.extras = std::move(paths);
}

std::vector<std::string> Content::Roots() {
    // Called before the lock below, because Root takes the same mutex and it is not recursive.
    const std::string root = Root();
    std::vector<std::string> extras;
    {
        RootState& s = State();
        std::lock_guard lock(s.mutex);
        extras = s.extras;
    }
    // The main folder goes in unchecked, so the result is never empty and callers can rely on
    // front().
    std::vector<std::string> roots{root};
    for (const std::string& extra : extras) {
        std::string path = std::filesystem::path(extra).is_absolute() ? extra : Path::Combine(root, extra);
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) roots.push_back(std::move(path));
    }
    return roots;
}

std::string Content::ResourcePath(std::string_view resourcePath) {
    return Path::Combine(Path::Combine(Root(), "resources"), resourcePath);
}

std::string Content::ScenePath(std::string_view sceneName) {
    const std::string file = std::string(sceneName) + ".json";
    const std::vector<std::string> roots = Roots();
    for (const std::string& root : roots) {
        std::string path = Path::Combine(Path::Combine(root, "scenes"), file);
        // A single root leaves nothing to choose between, so its path is returned without checking
        // that the file exists.
        if (roots.size() == 1 || File::Exists(path)) return path;
    }
    return Path::Combine(Path::Combine(roots.front(), "scenes"), file);
}

std::string Content::BuildListPath() { return Path::Combine(Root(), "build.json"); }

std::optional<BuildList> Content::ReadBuildList() {
    const std::vector<std::string> roots = Roots();
    auto list = BuildList::Read(Path::Combine(roots.front(), "build.json"));
    if (!list) return std::nullopt;
    std::vector<std::string> scenes = list->scenes();
    for (size_t i = 1; i < roots.size(); ++i) {
        const std::string file = Path::Combine(roots[i], "build.json");
        if (!File::Exists(file)) continue;
        auto extra = BuildList::Read(file);
        if (!extra) continue;
        // Only unlisted names are appended, so the main list's indices stay put: A, B extended by
        // B, C gives A, B, C.
        for (const std::string& name : extra->scenes())
            if (std::find(scenes.begin(), scenes.end(), name) == scenes.end()) scenes.push_back(name);
    }
    return BuildList(std::move(scenes));
}

}  // namespace engine
