#include "shell/scenes/Dontde.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"

namespace game {

void Dontde::Start() { engine::SceneGraph::Current().DontDestroyOnLoad(gameObject()); }

void Dontde::sas() {
    // One at a time: each lookup sees the trees that are left.
    while (engine::GameObject* tree = engine::GameObject::Find("Tree")) engine::Object::DestroyImmediate(tree);
}

}  // namespace game
