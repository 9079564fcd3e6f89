/*
 * Tests the nodes that bring in the player's car, place it and give it a point to drive to, in a
 * scene that already has the level's rule object. The loader node spawns the stored car and
 * registers it with the rule as userCar; the placing node waits for that car, and the guide point
 * adds itself to the rule's target lists while it runs. Each test builds its own scene, calls
 * Begin where the rule must be running, and then starts nodes by hand.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/levels/RuleScene.h"
#include "levels/nodes/GuidePointNode.h"
#include "levels/parking/LoaderCar.h"
#include "levels/minimap/MiniMapPoint.h"
#include "levels/parking/SetCarPositionNode.h"
#include "platform/physics/CarController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"

namespace game::levels_test {
namespace {

template <class T>
T* MakeNode(const std::string& kind, engine::Vector3 at, engine::Vector3 euler) {
    auto* go = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Nodes/" + kind));
    // Placed after it is created, so a node's position and heading count from here on.
    go->transform()->set_position(at);
    go->transform()->set_eulerAngles(euler);
    return go->GetComponent<T>();
}

TEST(CarNodes, TheChosenCarSpawnsOneUnitAboveItsNodeFacingItsWay) {
    RuleScene s;
    s.Begin();
    auto* loader = MakeNode<LoaderCar>("LoaderCar", {5, 2, -3}, {0, 90, 0});
    loader->isLoadDinosaur = false;
    loader->MissionStart();
    // No frame runs between the start and these checks: the car, the follow target and the node's
    // "--Done" name are all set within MissionStart.
    ASSERT_TRUE(s.rule->userCar);
    engine::Transform* car = s.rule->userCar->transform();
    EXPECT_EQ(car->gameObject()->name(), "car1(Clone)");
    // The node stands at height 2 and the car one unit above it, at 3.
    EXPECT_NEAR(car->position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(car->position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(car->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(s.rule->userCar->canControl);
    EXPECT_EQ(s.follow->target.get(), car);
    EXPECT_FALSE(loader->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(loader->dire->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_EQ(loader->gameObject()->name(), "LoaderCar--Done");
}

TEST(CarNodes, AStoredCarThatIsNoCarFallsBackToTheFirst) {
    for (const char* stored : {"car99", "../Level/Level1", "car1_Paint2"}) {
        // A new scene for each value, so the error found in the log belongs to that value.
        RuleScene s;
        s.user()->set_nowcar(stored);
        EXPECT_EQ(LoaderCar::CarKeyFor(stored), "car1") << stored;
        EXPECT_TRUE(s.world.log().Contains("has no vehicle; car1 is used", engine::LogType::Error));
    }
    RuleScene s;
    // A key that has a vehicle comes back unchanged.
    EXPECT_EQ(LoaderCar::CarKeyFor("car1"), "car1");
}

TEST(CarNodes, PlacingTheCarWaitsUntilThereIsOne) {
    RuleScene s;
    s.Begin();
    auto* place = MakeNode<SetCarPositionNode>("SetCarPositionNode", {1, 0, 50}, {0, 180, 0});
    s.world.Advance(0.5);
    // Half a second without a car leaves the node active and waiting.
    EXPECT_TRUE(place->isActive);
    auto* loader = MakeNode<LoaderCar>("LoaderCar", {0, 0, 0}, {0, 0, 0});
    loader->isLoadDinosaur = false;
    loader->MissionStart();
    s.world.Advance(0.2);
    EXPECT_FALSE(place->isActive);
    // The car is free to move once it is placed, hence the wide tolerance of half a unit.
    EXPECT_NEAR(s.rule->userCar->transform()->position().z, 50.0f, 0.5f);
}

TEST(CarNodes, ADriveToPointIsATargetWhileItRuns) {
    RuleScene s;
    s.Begin();
    auto* point = MakeNode<GuidePointNode>("GuidePointNode", {0, 0, 20}, {0, 0, 0});
    // The view is hidden by the node's first frame, so it is checked after a step.
    s.world.Step(1);
    EXPECT_FALSE(point->view->activeSelf());
    // Starting shows the view and lists the point as a target at once; completing undoes both.
    point->MissionStart();
    EXPECT_TRUE(point->view->activeSelf());
    ASSERT_EQ(s.rule->ingameMission->mainTarget.size(), 1u);
    point->MissionComplete();
    EXPECT_FALSE(point->view->activeSelf());
    EXPECT_TRUE(s.rule->ingameMission->mainTarget.empty());

    // An "other" point, so marked in its template, is red and joins the other list.
    auto* go = s.world.Create("other");
    // Kept inactive until view and isOther are set, because the marker's colour is chosen on
    // activation. Setting isOther afterwards would be too late for the red.
    go->SetActive(false);
    auto* view = s.Child(go->transform(), "view");
    view->AddComponent<MiniMapPoint>();
    auto* other = go->AddComponent<GuidePointNode>();
    other->view = view;
    other->isOther = true;
    go->SetActive(true);
    EXPECT_EQ(view->GetComponent<MiniMapPoint>()->uiColor, engine::Color::red());
    other->MissionStart();
    EXPECT_EQ(s.rule->ingameMission->othertarget.size(), 1u);
    EXPECT_TRUE(s.rule->ingameMission->mainTarget.empty());
}

}  // namespace
}  // namespace game::levels_test
