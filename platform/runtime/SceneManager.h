#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Scene.h"
#include "platform/runtime/LoadSceneMode.h"
#include "platform/runtime/SceneLoadOperation.h"

namespace engine {

// Scenes of the current engine, by name or by index in content/build.json. A load of a scene
// that is not in the build list is an error line and changes nothing. LoadScene applies at
// the end of the frame: Single destroys every object not kept across loads and makes the new
// scene active; Additive adds it. Each load logs "Loaded scene NAME" and raises sceneLoaded.
class SceneManager {
public:
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Nothing when the scene cannot be loaded; await the operation with WaitFor.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                              LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene GetActiveScene();
    // False (with an error line) for a scene that is not loaded.
    static bool SetActiveScene(Scene scene);
    // Loaded scenes, the one of objects kept across loads not counted.
    static int sceneCount();
    static int sceneCountInBuildSettings();
    // An invalid scene when out of range or not loaded.
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
};

}  // namespace engine
