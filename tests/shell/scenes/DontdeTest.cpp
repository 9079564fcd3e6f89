/*
 * Checks that a Dontde object survives scene loads and that its sas call removes active "Tree"
 * objects.
 */
#include <gtest/gtest.h>

#include "platform/core/Ref.h"
#include "shell/scenes/Dontde.h"
#include "tests/shell/scenes/SceneFlowWorld.h"

namespace game::scenes_test {
namespace {

TEST(Dontde, KeepsItsObjectAcrossLoadsAndClearsActiveTrees) {
    SceneFlowWorld w;
    w.Enter("Cover");
    engine::Ref<engine::GameObject> keeper = w.world.Create("Keeper");
    auto* dontde = keeper->AddComponent<Dontde>();
    for (int i = 0; i < 3; ++i) w.world.Create("Tree");
    engine::Ref<engine::GameObject> hidden = w.world.Create("Tree");
    hidden->SetActive(false);
    w.world.Step(1);

    dontde->sas();
    EXPECT_EQ(engine::GameObject::Find("Tree"), nullptr);
    // The inactive tree escapes sas. It goes with its scene at the next load, which the keeper
    // outlives.
    EXPECT_TRUE(hidden);

    w.Enter("Garage");
    w.world.Step(1);
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(hidden);
}

}  // namespace
}  // namespace game::scenes_test
