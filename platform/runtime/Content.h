#pragma once

#include <string>
#include <string_view>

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

    // content/resources/PATH, content/scenes/NAME.json, content/build.json.
    static std::string ResourcePath(std::string_view resourcePath);
    static std::string ScenePath(std::string_view sceneName);
    static std::string BuildListPath();

private:
    static std::string FindDefaultRoot();
};

}  // namespace engine
