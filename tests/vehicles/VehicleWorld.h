#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Content.h"
#include "platform/testing/World.h"
#include "shell/data/VexDataExtensions.h"
#include "shell/data/VexDataManager.h"
#include "vehicles/LevelRuleQuery.h"
#include "tests/support/OfflinePromotion.h"

namespace game::vehicles_test {

// A fresh engine with every game type, the game's own content and data tables and an empty
// store, so records read as shipped unless a test saves over them.
class VehicleWorld : public ::testing::Test {
protected:
    VehicleWorld() {
        engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
        RegisterGameTypes(world.engine().types());
        VexDataManager::SetCurrent(&tables);
        VexDataExtensions::initDataFlag = true;
    }
    ~VehicleWorld() override {
        LevelRuleQuery::isDinosaurState = nullptr;
        VexDataExtensions::initDataFlag = true;
        VexDataManager::SetCurrent(nullptr);
        engine::Content::SetRoot({});
    }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = world.Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // Screens that start the ad hub meet no promotion server in a test run: those lines aside.
    std::vector<std::string> Errors() { return test_support::ErrorsBesidesOfflinePromotion(world.log()); }

    engine::testing::World world;
    VexDataManager tables;
};

}  // namespace game::vehicles_test
