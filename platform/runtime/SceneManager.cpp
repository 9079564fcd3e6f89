/*
 * Static front for scene handling that holds no state of its own. Loads, the build list count and
 * the sceneLoaded event go to the current SceneLoader, while questions about loaded scenes go to
 * the current SceneGraph.
 */
#include "platform/runtime/SceneManager.h"

#include "platform/core/Debug.h"
#include "platform/core/SceneGraph.h"
#include "platform/runtime/SceneLoader.h"

namespace engine {
namespace {

// Leaves out the kept scene. sceneCount and GetSceneAt both use this list, so the valid indices
// run from 0 to sceneCount() - 1.
std::vector<SceneData*> UserScenes() {
    SceneGraph& graph = SceneGraph::Current();
    std::vector<SceneData*> out;
    for (SceneData* s : graph.LoadedScenes())
        if (s->handle != graph.keptScene()) out.push_back(s);
    return out;
}

}  // namespace

// The result of Load is dropped here; a refused scene shows up as an error line.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { SceneLoader::Current().Load(std::string(name), mode); }
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { SceneLoader::Current().Load(buildIndex, mode); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return SceneLoader::Current().LoadAsync(std::string(name), mode);
}
std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return SceneLoader::Current().LoadAsync(buildIndex, mode);
}

Scene SceneManager::GetActiveScene() { return Scene(SceneGraph::Current().activeScene()); }

bool SceneManager::SetActiveScene(Scene scene) { return SceneGraph::Current().SetActiveScene(scene.handle()); }

int SceneManager::sceneCount() { return static_cast<int>(UserScenes().size()); }

int SceneManager::sceneCountInBuildSettings() { return SceneLoader::Current().buildList().count(); }

Scene SceneManager::GetSceneAt(int index) {
    // Built anew on each call, so an index may mean another scene after a load or unload.
    auto scenes = UserScenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) {
        Debug::LogError("GetSceneAt: index " + std::to_string(index) + " is out of range (" +
                        std::to_string(scenes.size()) + " scenes loaded)");
        return Scene();
    }
    return Scene(scenes[static_cast<size_t>(index)]->handle);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    SceneData* s = SceneGraph::Current().FindSceneByName(name);
    // A miss gives an invalid scene without an error line from here, unlike GetSceneAt.
    return s ? Scene(s->handle) : Scene();
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return SceneLoader::Current().sceneLoaded(); }

}  // namespace engine
