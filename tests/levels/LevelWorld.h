#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/testing/World.h"

namespace game::levels_test {

// A fresh world with every game type and the game's own content folder, so nodes are made
// from the shipped node templates.
class LevelWorld : public ::testing::Test {
protected:
    LevelWorld() {
        engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
        RegisterGameTypes(world.engine().types());
    }
    ~LevelWorld() override { engine::Content::SetRoot({}); }

    static engine::ObjectTemplate* Template(const std::string& path) {
        return engine::Resources::Load<engine::ObjectTemplate>(path);
    }
    // A copy of a node template under `parent`.
    template <class T>
    static T* Make(const std::string& kind, engine::Transform* parent, const std::string& nodeName = {}) {
        engine::GameObject* go = engine::Instantiate(Template("Nodes/" + kind), parent);
        T* node = go ? go->GetComponent<T>() : nullptr;
        if (node && !nodeName.empty()) node->nodeName = nodeName;
        return node;
    }

    engine::testing::World world;
};

}  // namespace game::levels_test
