#pragma once

#include <string>
#include <string_view>
#include <optional>
#include <vector>

#include "platform/runtime/BuildList.h"

namespace engine {

// Where the game's content folder is: set explicitly (tests, the app's options), else the
// environment variable CARPARK_CONTENT_DIR, else the first folder "content" holding a
// build.json found from the executable's folder upwards.
class Content {
public:
    // An empty path goes back to the default search.
    static void SetRoot(std::string path);
    // The content folder; "" (and an error line, once) when none is found.
    static std::string Root();

    // Further content folders (development scenes and their resources) searched after the
    // main one: their scenes and resources are found where the main folder has none, and
    // their build lists extend the main one. Relative paths are taken inside the main folder.
    static void SetExtraRoots(std::vector<std::string> paths);
    // The main folder, then each extra one that exists.
    static std::vector<std::string> Roots();

    // content/resources/PATH, content/scenes/NAME.json, content/build.json. A scene is looked
    // for in every root, the first one holding it wins; the main folder's path when none does.
    static std::string ResourcePath(std::string_view resourcePath);
    static std::string ScenePath(std::string_view sceneName);
    static std::string BuildListPath();
    // The main build list followed by the scenes of each extra root's build.json; nothing
    // (with an error line) when the main one cannot be read.
    static std::optional<BuildList> ReadBuildList();

private:
    static std::string FindDefaultRoot();
};

}  // namespace engine
