#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/GameTypes.h"
#include "platform/runtime/Content.h"
#include "platform/testing/World.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "services/CorvaneAdsManagers.h"
#include "services/SDKManager.h"

namespace game {

// A fresh world on the shipped content, with the promotion singletons' once-per-run state
// put back, so each test makes its own manager, hub and list dialog from their templates.
class ShippedPromotion : public ::testing::Test {
protected:
    ShippedPromotion() {
        engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
        RegisterGameTypes(world.engine().types());
        PromotSystem::PromotSystemManagers::firstInit = true;
        SDKManager::firstInit = true;
        CorvaneAdsManagers::firstInit = true;
        PromotMoreGamesList::cachePreReadyToShow = false;
        PromotMoreGamesList::minWaitForInit = 2.0f;
    }
    ~ShippedPromotion() override { engine::Content::SetRoot({}); }

    engine::testing::World world;
};

}  // namespace game
