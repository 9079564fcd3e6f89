/*
 * Answers each Scene query by looking the integer handle up in the current SceneGraph at call
 * time. Nothing is cached, so once the scene is gone the same handle yields false, an empty value,
 * -1 or 0.
 */
#include "platform/core/Scene.h"

#include "platform/core/SceneGraph.h"

namespace engine {

bool Scene::IsValid() const { return SceneGraph::Current().FindScene(handle_) != nullptr; }
bool Scene::isLoaded() const {
    const SceneData* s = SceneGraph::Current().FindScene(handle_);
    return s && s->loaded;
}
std::string Scene::name() const {
    const SceneData* s = SceneGraph::Current().FindScene(handle_);
    return s ? s->name : std::string();
}
std::string Scene::path() const {
    const SceneData* s = SceneGraph::Current().FindScene(handle_);
    return s ? s->path : std::string();
}
int Scene::buildIndex() const {
    const SceneData* s = SceneGraph::Current().FindScene(handle_);
    return s ? s->buildIndex : -1;
}
int Scene::rootCount() const {
    const SceneData* s = SceneGraph::Current().FindScene(handle_);
    return s ? static_cast<int>(s->roots.size()) : 0;
}
// Returns a copy of the root list, so later changes to the scene do not alter it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const SceneData* s = SceneGraph::Current().FindScene(handle_);
    return s ? s->roots : std::vector<GameObject*>{};
}

}  // namespace engine
