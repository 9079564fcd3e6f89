/*
 * Checks the ploughing rules on small scenes: when the plough counts as working, how it marks
 * furrows, how it strikes cells off a field, and how fields are built from map records.
 * PloughScene supplies the car and plough, and Field() supplies a field of cells for the striking
 * and coverage tests. A struck cell passes from the share's trigger to its field, then to the
 * level's percentage, which the plough node reads on a later frame to update the HUD and close its
 * target. Scenes are wired up first and then started with Begin(), after which the tests change
 * state or step frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/joints/RotateLocalItem.h"
#include "levels/plantation/PlantationClearer.h"
#include "levels/plantation/PlantationLevelMap.h"
#include "levels/plantation/PlantationLevelMission.h"
#include "levels/plantation/PlantationMission.h"
#include "levels/plantation/PlantationMissionPrefabLoader.h"
#include "levels/plantation/PlantationTrigger.h"
#include "levels/plantation/PloughNode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SkidMarks.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/levels/RuleScene.h"

namespace game::levels_test {
namespace {

// A level rule and a car with a plough on its back, on the shipped plough rig.
struct PloughScene : RuleScene {
    // Builds the rig but does not start it, so a test can still add HUD parts before calling
    // Begin(). The clearer is looked up on the plough's root object only, and stays null if the
    // template has none there.
    PloughScene() {
        car = world.Create("Tractor");
        body = car->AddComponent<engine::Rigidbody>();
        // Without gravity, stepping the world does not pull the car down, so its velocity stays as
        // Drive() set it.
        body->set_useGravity(false);
        controller = car->AddComponent<engine::CarController>();
        auto* rig = engine::Resources::Load<engine::ObjectTemplate>("Plantation/PloughRig");
        engine::GameObject* plough = engine::Instantiate(rig, car->transform());
        // The offset is local to the car, whose forward is +z, so -2.3 puts the plough behind it.
        plough->transform()->set_localPosition(engine::Vector3(0, 0, -2.3));
        plough->SetActive(true);  // as the car node hands it over
        clearer = plough->GetComponent<PlantationClearer>();
    }
    // Sets the velocity outright along the car's own forward axis, so the speed holds at once
    // without a frame of acceleration. A negative value reverses.
    void Drive(float forward) { body->set_velocity(car->transform()->forward() * forward); }

    engine::GameObject* car = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::CarController* controller = nullptr;
    PlantationClearer* clearer = nullptr;
};

// A field of `count` "Goods" triggers (and one solid box that is not one).
PlantationMission* Field(engine::testing::World& world, int count, const std::string& name = "Field") {
    auto* go = world.Create(name);
    auto* field = go->AddComponent<PlantationMission>();
    for (int i = 0; i < count; ++i) {
        auto* cell = world.Create("Cell" + std::to_string(i));
        cell->set_tag("Goods");
        cell->transform()->SetParent(go->transform());
        cell->AddComponent<engine::BoxCollider>()->set_isTrigger(true);
    }
    // Added after the cells so that its child index equals `count`: cells take 0 to count - 1. The
    // next line and the striking test both find it by that index.
    world.Create("Rock")->transform()->SetParent(go->transform());
    go->transform()->GetChild(count)->gameObject()->AddComponent<engine::BoxCollider>();
    // Gathers the triggers by hand once the children exist, so callers can use missionTrigger
    // without running a frame.
    field->GetMissionTriggers();
    return field;
}

// Each failing case breaks one condition and keeps the others, so a failure points at a single
// rule. The speed limit is inclusive: 0.2 works and 0.19 does not.
TEST(Plough, WorksOnlyLoweredOnAControlledCarGoingForward) {
    struct Case {
        const char* what;
        bool canControl, lowered;
        float forward;
        bool works;
    } cases[] = {
        {"lowered, driven forward", true, true, 1.0f, true},
        {"just at the minimum speed", true, true, 0.2f, true},
        {"too slow", true, true, 0.19f, false},
        {"reversing", true, true, -2.0f, false},
        {"raised", true, false, 1.0f, false},
        {"the player has no control", false, true, 1.0f, false},
    };
    for (const auto& c : cases) {
        PloughScene scene;
        scene.Begin();
        ASSERT_NE(scene.clearer, nullptr);
        ASSERT_TRUE(scene.clearer->userCar) << c.what;
        // Set after Begin(), so starting the scene cannot overwrite the case's value.
        scene.controller->canControl = c.canControl;
        scene.clearer->ToggleClearer(c.lowered);
        scene.Drive(c.forward);
        // No frame runs after Drive(), so the answer has to come from the velocity at the moment
        // of asking and not from a stored result.
        EXPECT_EQ(scene.clearer->IsInClearProcess(), c.works) << c.what;
    }
}

TEST(Plough, TheHudToggleIsShownAndRaisesAndLowersIt) {
    PloughScene scene;
    engine::GameObject* toggleObject = scene.Child(scene.hud->transform(), "PloughToggle", false);
    auto* toggle = toggleObject->AddComponent<engine::Toggle>();
    // Sets the starting value without raising the change event, so the plough has to read the
    // toggle's state for itself when it starts.
    toggle->SetIsOnWithoutNotify(false);
    scene.rule->plougToggle = engine::Ref<engine::Toggle>(toggle);
    scene.Begin();
    scene.world.Step();
    EXPECT_TRUE(toggleObject->activeSelf());
    EXPECT_FALSE(scene.clearer->inOpen);  // the toggle starts off: the plough starts raised
    EXPECT_FLOAT_EQ(scene.clearer->colterItem->GetPercentValue(), 100.0f);
    toggle->set_isOn(true);
    // No frame is stepped after the toggle changes, so its change event must reach the plough
    // directly. On this joint 0 percent is lowered and 100 is raised.
    EXPECT_TRUE(scene.clearer->inOpen);
    EXPECT_FLOAT_EQ(scene.clearer->colterItem->GetPercentValue(), 0.0f);
    toggle->set_isOn(false);
    EXPECT_FALSE(scene.clearer->inOpen);
}

TEST(Plough, LeavesAFurrowPointEveryIntervalAndClosesTheStripWhenRaised) {
    PloughScene scene;
    scene.Begin();
    scene.Drive(1.0f);
    scene.clearer->ToggleClearer(true);
    scene.world.Step();  // lowering marks at once, on the next frame
    ASSERT_TRUE(scene.clearer->roadSkidmarks);
    engine::SkidMarks* furrow = scene.clearer->roadSkidmarks.get();
    EXPECT_EQ(furrow->markCount(), 1);
    EXPECT_TRUE(scene.clearer->playParticlesFlag);
    EXPECT_FLOAT_EQ(furrow->markWidth, scene.clearer->roadWidth);
    // Then one each time the 0.2 s countdown has run out: on the 13th frame of 1/60 s.
    scene.world.Step(12);
    EXPECT_EQ(furrow->markCount(), 1);
    // Twelve frames use up 12/60 = 0.2 s, and the point is placed on the frame after that, giving
    // a period of 13 frames.
    scene.world.Step(1);
    EXPECT_EQ(furrow->markCount(), 2);
    // Three more periods, 39 frames, take the count from 2 to 5.
    scene.world.Step(13 * 3);
    EXPECT_EQ(furrow->markCount(), 5);
    const int last = scene.clearer->lastSkidmark;
    EXPECT_GE(last, 0);

    // Raising adds the closing point inside the call itself, from 5 to 6 with no frame between. An
    // index of -1 means that no strip is open; while one is being drawn it is 0 or more.
    scene.clearer->ToggleClearer(false);
    EXPECT_EQ(furrow->markCount(), 6);  // the closing point
    EXPECT_EQ(scene.clearer->lastSkidmark, -1);
    EXPECT_FALSE(scene.clearer->playParticlesFlag);
    // A full second would hold several intervals, so an unchanged count shows that a raised plough
    // leaves no marks even while the car still moves.
    scene.world.Advance(1.0);
    EXPECT_EQ(furrow->markCount(), 6);
    // The arm is a joint: raised it stands at its raised percent.
    EXPECT_FLOAT_EQ(scene.clearer->colterItem->GetPercentValue(), scene.clearer->colterItemPercentState.x);

    // Reversing lowered: no work, the particles stop at the next furrow update.
    scene.clearer->ToggleClearer(true);
    scene.world.Step();
    EXPECT_TRUE(scene.clearer->playParticlesFlag);
    scene.Drive(-2.0f);
    // Longer than the 0.2 s countdown, so at least one furrow update falls within it and sees the
    // reversed speed.
    scene.world.Advance(0.25);
    EXPECT_FALSE(scene.clearer->playParticlesFlag);
    for (const auto& p : scene.clearer->particles) EXPECT_FALSE(p->isPlaying());
}

TEST(Plough, StrikesOffOnlyListedGoodsWhileWorking) {
    PloughScene scene;
    scene.Begin();
    PlantationMission* field = Field(scene.world, 3);
    auto* share = scene.clearer->GetComponentInChildren<PlantationTrigger>();
    ASSERT_NE(share, nullptr);
    // One frame lets the share, a child of the plough, find its clearer.
    scene.world.Step();
    ASSERT_TRUE(share->clearer);
    auto* goods = field->missionTrigger[0].get();
    auto* rock = field->transform()->GetChild(3)->gameObject()->GetComponent<engine::Collider>();

    // The flag is set by hand and the trigger handler called directly, with no frames between, so
    // neither driving nor physics affects the outcome.
    scene.clearer->playParticlesFlag = false;
    share->OnTriggerEnter(goods);
    EXPECT_EQ(field->FinishCount(), 0);  // not working

    scene.clearer->playParticlesFlag = true;
    share->OnTriggerEnter(rock);
    EXPECT_EQ(field->FinishCount(), 0);  // not "Goods"
    // The same cell was refused earlier while the plough was idle; counting it now shows that a
    // refused hit leaves it on the list.
    share->OnTriggerEnter(goods);
    EXPECT_EQ(field->FinishCount(), 1);
    EXPECT_FALSE(goods->enabled());
    EXPECT_FALSE(goods->gameObject()->activeSelf());
    share->OnTriggerEnter(goods);
    EXPECT_EQ(field->FinishCount(), 1);  // struck off once
}

// The measure runs ahead of the plain share of cells: 90 of 100 struck gives 99, and 91 gives 100.
// Completion needs more than 99, so exactly 99 keeps the node open.
TEST(Plough, CoverageCompletesTheNodeOnlyPast99) {
    struct Case { int struck; float measure; bool complete; const char* text; } cases[] = {
        {90, 99.0f, false, "99%"}, {91, 100.0f, true, "100%"}, {0, 0.0f, false, "0%"}};
    for (const auto& c : cases) {
        RuleScene scene;
        scene.hud->ploughPessentImage = scene.Child(scene.hud->transform(), "fill")->AddComponent<engine::Image>();
        scene.hud->ploughText = scene.Child(scene.hud->transform(), "percent")->AddComponent<engine::Text>();
        auto* levelObject = scene.world.Create("Fields");
        auto* level = levelObject->AddComponent<PlantationLevelMission>();
        PlantationMission* field = Field(scene.world, 100);
        // The link is needed both ways: the field reports struck cells to the level, and the level
        // sums up its listed fields.
        field->levelMission = engine::Ref<PlantationLevelMission>(level);
        level->missions = {engine::Ref<PlantationMission>(field)};
        auto* node = scene.world.Create("Plough")->AddComponent<PloughNode>();
        scene.Begin();
        node->MissionStart();
        ASSERT_EQ(scene.rule->ingameMission->mainTarget.size(), 1u);
        // A copy, because SubOne() takes cells off the field's own list and would shift the
        // indices during the loop.
        const auto cells = field->missionTrigger;
        for (int i = 0; i < c.struck; ++i) field->SubOne(cells[static_cast<size_t>(i)].get());
        // The percentage is already current when SubOne() returns; the node, HUD text and target
        // list are checked only after the next frame.
        EXPECT_FLOAT_EQ(level->missionOffsetFinishPercent, c.measure) << c.struck;
        scene.world.Step();
        EXPECT_EQ(node->isActive, !c.complete) << c.struck;
        EXPECT_EQ(scene.hud->ploughText->text, c.text) << c.struck;
        EXPECT_EQ(scene.rule->ingameMission->mainTarget.empty(), c.complete) << c.struck;
    }

    // No triggers at all: 0 %, never done.
    engine::testing::World world;
    auto* empty = world.Create("Empty")->AddComponent<PlantationLevelMission>();
    // With no triggers there is nothing to divide by, so the result must be an exact 0; a NaN
    // would fail both comparisons.
    empty->FreshMissionFinishState();
    EXPECT_EQ(empty->missionOffsetFinishPercent, 0.0f);
    EXPECT_EQ(empty->missionFinishPercent, 0.0f);
}

TEST(Plough, FieldsAreBuiltFromTheirMapsRecords) {
    RuleScene scene;
    auto* loaderObject = scene.world.Create("Loader");
    auto* loader = loaderObject->AddComponent<PlantationMissionPrefabLoader>();
    auto* strip = engine::Resources::Load<engine::ObjectTemplate>("Plantation/FieldStrip");
    auto* square = engine::Resources::Load<engine::ObjectTemplate>("Plantation/FieldShort");
    ASSERT_TRUE(strip && square);
    // The fallback for a name that is not in the list, as the NoSuchField lookup below shows.
    loader->defaultPrefab = engine::Ref<engine::ObjectTemplate>(square);
    loader->prefabList = {engine::Ref<engine::ObjectTemplate>(strip), engine::Ref<engine::ObjectTemplate>(square)};
    EXPECT_EQ(loader->GetPrefab("FieldStrip"), strip);
    EXPECT_EQ(loader->GetPrefab("NoSuchField"), square);

    auto* level = scene.world.Create("Fields")->AddComponent<PlantationLevelMission>();
    std::vector<PlantationLevelMap*> maps;
    for (int i = 0; i < 3; ++i) {
        auto* map = scene.world.Create("Map" + std::to_string(i))->AddComponent<PlantationLevelMap>();
        map->prefabLoader = engine::Ref<PlantationMissionPrefabLoader>(loader);
        map->transform()->set_localScale(engine::Vector3(2, 2, 2));
        PlantationLevelMapData record;
        record.localPositon = engine::Vector3(1, 5, 0);
        record.prefabName = "FieldStrip";
        // Three maps with two records each yield three fields, so a record without a name is
        // skipped and does not fall back to the default prefab.
        map->levelDatas = {record, PlantationLevelMapData{}};  // the second names nothing
        maps.push_back(map);
        level->levelMaps.emplace_back(map);
    }
    auto* given = scene.world.Create("GivenParent");
    level->missionParents = {engine::Ref<engine::Transform>(given->transform())};
    // Only the first map has a parent supplied. The level makes the other two itself, named after
    // the map's index, placed under the level and given the map's scale.
    level->LoadLevelMission();
    ASSERT_EQ(level->missions.size(), 3u);
    ASSERT_EQ(level->missionParents.size(), 3u);
    EXPECT_EQ(level->missionParents[0].get(), given->transform());
    EXPECT_EQ(level->missionParents[1]->name(), "MissionMap:1");
    EXPECT_EQ(level->missionParents[2]->name(), "MissionMap:2");
    engine::Transform* made = level->missionParents[1].get();
    EXPECT_EQ(made->parent(), level->transform());
    EXPECT_EQ(made->localScale(), engine::Vector3(2, 2, 2));
    // Laid flat: the tile map's y runs along the level's z.
    engine::Transform* field = level->missions[1]->transform();
    EXPECT_EQ(field->parent(), made);
    // The record's y of 5 is doubled by the map's scale of 2 and lands on z as 10, while the
    // height stays 0.
    EXPECT_NEAR(field->position().z, 10.0f, 1e-4f);
    EXPECT_NEAR(field->position().y, 0.0f, 1e-4f);
    EXPECT_EQ(level->missions[1]->levelMission.get(), level);
    EXPECT_EQ(level->missionOffsetFinishPercent, 0.0f);

    // Building again replaces everything it made, and leaves the given parent alone.
    level->LoadLevelMission();
    // The frame lets pending destruction finish before children are counted; the given parent must
    // then hold just the one new field.
    scene.world.Step();
    EXPECT_EQ(level->missions.size(), 3u);
    EXPECT_TRUE(given->activeSelf());
    EXPECT_EQ(level->missionParents[0].get(), given->transform());
    EXPECT_EQ(given->transform()->childCount(), 1);
}

}  // namespace
}  // namespace game::levels_test
