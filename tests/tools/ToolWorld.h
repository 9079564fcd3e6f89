/*
 * Sets up a bare engine world for tests of scene tools: constructing it registers the game's
 * types, Make builds named objects under an optional parent, and Names turns a list of component
 * references into comparable strings.
 */
#pragma once

#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/World.h"

namespace game::tools_tests {

// A fresh engine with every game type, and small object trees built in code.
class ToolWorld {
public:
    ToolWorld() { RegisterGameTypes(world.engine().types()); }

    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = world.Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    template <class T>
    static std::vector<std::string> Names(const std::vector<T>& list) {
        std::vector<std::string> out;
        // An empty reference still takes a slot, so length and order stay checkable.
        for (const auto& e : list) out.push_back(e ? e->gameObject()->name() : "<none>");
        return out;
    }

    engine::testing::World world;
};

}  // namespace game::tools_tests
