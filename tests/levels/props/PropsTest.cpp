/*
 * Tries out small scenery and character components: ground snapping, a fading tree, colour text,
 * tweened materials, limb targets, snow that follows the camera, and placeholders that swap
 * themselves for a template. The fixture gives each test its own world with the game's types
 * registered. Tests set a component's fields, step the world so that it starts and physics knows
 * the colliders, then call it directly or advance time and compare the result with worked values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameTypes.h"
#include "levels/props/AnimatorIKControl.h"
#include "levels/props/ColorDoor.h"
#include "levels/props/GetColorData.h"
#include "levels/props/Pai.h"
#include "levels/props/Replace.h"
#include "levels/props/SetGroundPosition.h"
#include "levels/props/SetIKPosition.h"
#include "levels/props/SnowCtrl.h"
#include "levels/props/TreeControl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"

namespace game {
namespace {

class Props : public ::testing::Test {
protected:
    // Registration lets templates name game components by type; the replacement test's JSON relies
    // on it for "Replace".
    Props() { RegisterGameTypes(world.engine().types()); }

    // A flat slab whose top face is at `top`, on layer `layer`.
    engine::GameObject* Slab(const std::string& name, float top, bool trigger = false, int layer = 8) {
        auto* go = world.Create(name);
        go->set_layer(layer);
        // The box is 0.1 thick and centred on its object, so the centre sits 0.05 below the wanted
        // top face.
        go->transform()->set_position(engine::Vector3(0, top - 0.05f, 0));
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->set_size(engine::Vector3(4, 0.1f, 4));
        box->set_isTrigger(trigger);
        return go;
    }

    engine::testing::World world;
};

// When nothing counts, the result is the start height less the probe distance, here 2 - 2 = 0. A
// trigger counts only through its name, while a solid collider needs no special name.
TEST_F(Props, TheGroundQueryTakesTheHighestCountingHit) {
    struct Case {
        const char* what;
        float solidTop;  // NaN: none
        const char* triggerName;
        float triggerTop;
        float expected;
    } cases[] = {
        {"a solid slab", 1.0f, nullptr, 0, 1.0f},
        {"a trigger named Ground counts", NAN, "FieldGround", 2.5f, 2.5f},
        {"another trigger does not", NAN, "Goods", 2.5f, 0.0f},
        {"the higher of two wins", 1.0f, "UpperGround", 2.5f, 2.5f},
        {"nothing: the probe's bottom", NAN, nullptr, 0, 0.0f},
    };
    for (const auto& c : cases) {
        // A new world for each case keeps the slabs of earlier cases out of the query. The local
        // builder is needed because Slab() builds in the fixture's world.
        engine::testing::World fresh;
        RegisterGameTypes(fresh.engine().types());
        auto slab = [&fresh](const std::string& name, float top, bool trigger, int layer = 8) {
            auto* go = fresh.Create(name);
            go->set_layer(layer);
            go->transform()->set_position(engine::Vector3(0, top - 0.05f, 0));
            auto* box = go->AddComponent<engine::BoxCollider>();
            box->set_size(engine::Vector3(4, 0.1f, 4));
            box->set_isTrigger(trigger);
        };
        // NaN compares unequal even to itself, so the "none" case has to be detected with isnan.
        if (!std::isnan(c.solidTop)) slab("Slab", c.solidTop, false);
        if (c.triggerName) slab(c.triggerName, c.triggerTop, true);
        // Higher than any expected result, so it would win if the layer mask were ignored.
        slab("OtherLayer", 2.8f, false, 9);
        // Lets physics take in the new colliders before the query runs.
        fresh.Step();
        // From 3 above 2 to 3 below it, on layer 8 only.
        const engine::Vector3 found = SetGroundPosition::GetGroundPosition(engine::Vector3(0, 2, 0), 2.0f, 1 << 8);
        EXPECT_NEAR(found.y, c.expected, 1e-3f) << c.what;
    }
}

TEST_F(Props, SnappingLiftsOffTheGroundOrDropsToTheProbeBottom) {
    Slab("Road", 0.0f);
    auto* near = world.Create("Sign");
    near->transform()->set_position(engine::Vector3(0, 0.8f, 0));
    auto* snap = near->AddComponent<SetGroundPosition>();
    // A bit mask, not a layer number: bit 8 selects the layer that Slab() uses by default.
    snap->groundLayer = 1 << 8;
    world.Step();
    snap->SetTOGround();
    // The ground at 0 lies within reach of 0.8, and the object is set 0.05 above it.
    EXPECT_NEAR(near->transform()->position().y, 0.05f, 1e-4f);
    EXPECT_TRUE(near->activeSelf());

    // 1.5 above the ground, a probe of 1 does not reach it: one unit down, plus the offset.
    near->transform()->set_position(engine::Vector3(0, 1.5f, 0));
    snap->SetTOGround();
    // 1.5 - 1 + 0.05 = 0.55. The stored ground position includes the offset as well, as the next
    // check shows.
    EXPECT_NEAR(near->transform()->position().y, 0.55f, 1e-4f);
    EXPECT_NEAR(snap->groundPosiiton.y, 0.55f, 1e-4f);
}

TEST_F(Props, AFallenTreeFadesOnLayer21AndGoes) {
    auto* tree = world.Create("Tree");
    tree->set_layer(9);
    auto* renderer = tree->AddComponent<engine::MeshRenderer>();
    auto* control = tree->AddComponent<TreeControl>();
    control->material = std::make_shared<engine::Material>();
    world.Step();
    control->destroyTree();
    EXPECT_EQ(tree->layer(), 21);
    // The log shows the layer the tree had before the call, so it is written before the change to
    // 21.
    EXPECT_TRUE(world.log().Contains("9", engine::LogType::Log));
    auto faded = renderer->sharedMaterial();
    ASSERT_TRUE(faded);
    EXPECT_NE(faded, control->material);  // a copy fades, not the shared material
    // Part way through the fade, so alpha must lie strictly between 0 and 1. The shared material
    // stays opaque, which keeps other users of it from fading too.
    world.Advance(7.5);
    EXPECT_GT(faded->color().a, 0.0f);
    EXPECT_LT(faded->color().a, 1.0f);
    EXPECT_FLOAT_EQ(control->material->color().a, 1.0f);
    // The reference turns false once its object is destroyed, so the check never touches the raw
    // `tree` pointer after that. By then 15.1 s have passed since the fall.
    engine::Ref<engine::GameObject> alive(tree);
    world.Advance(7.6);
    EXPECT_FALSE(alive);
}

// Channels are cut down, not rounded: 0.5 * 255 = 127.5 gives 127, and 0.999 * 255 = 254.7 gives
// 254. Alpha is written as 255 whatever the colour holds, as the last case with alpha 0 shows.
TEST_F(Props, ColoursAreWrittenInWholeStepsOf255) {
    struct Case { engine::Color colour; const char* text; } cases[] = {
        {{1, 0.5f, 0, 1}, "255,127,0,255"}, {{0.999f, 0, 0.5f, 1}, "254,0,127,255"}, {{0, 0, 0, 0}, "0,0,0,255"}};
    auto* data = world.Create("Swatch")->AddComponent<GetColorData>();
    for (const auto& c : cases) {
        data->nowColor = c.colour;
        data->GetColor();
        EXPECT_EQ(data->colordata, c.text);
    }
}

TEST_F(Props, PulsingAndCyclingMaterialsTweenTheirOwnCopy) {
    auto* marker = world.Create("Marker");
    marker->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(std::make_shared<engine::Material>());
    auto* pai = marker->AddComponent<Pai>();
    auto* gate = world.Create("GateLight");
    gate->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(std::make_shared<engine::Material>());
    auto* door = gate->AddComponent<ColorDoor>();
    // Start-up frames in which the components take their material and begin tweening; the
    // tolerances below absorb this small lead.
    world.Step(2);
    world.Advance(0.3);
    ASSERT_TRUE(door->mat);
    EXPECT_NEAR(door->mat->color().r, 0.5f, 0.03f);  // red at half strength
    EXPECT_NEAR(door->mat->color().g, 0.0f, 0.03f);
    // Now 0.75 s in. With legs of 0.3 s, green is reached at 0.6 and yellow is due at 0.9, so this
    // is the midpoint between (0, 0.5, 0) and (0.5, 0.5, 0), which is (0.25, 0.5, 0).
    world.Advance(0.45);  // through green, half way to yellow
    EXPECT_NEAR(door->mat->color().r, 0.25f, 0.05f);
    EXPECT_NEAR(door->mat->color().g, 0.5f, 0.03f);
    EXPECT_NEAR(door->mat->color().b, 0.0f, 0.03f);
    ASSERT_TRUE(pai->mat);
    EXPECT_NEAR(pai->mat->color().a, 0.5f, 0.05f);  // 0.8 s in: at the bottom of the pulse
    world.Advance(0.8);
    EXPECT_NEAR(pai->mat->color().a, 1.0f, 0.05f);  // and back
}

TEST_F(Props, LimbTargetsEaseInAndEntriesWithoutTargetsWeighNothing) {
    auto* man = world.Create("Driver");
    auto* animator = man->AddComponent<engine::Animator>();
    auto* hand = world.Create("Wheel");
    hand->transform()->set_position(engine::Vector3(1, 2, 3));
    auto* ik = man->AddComponent<SetIKPosition>();
    ik->animator = engine::Ref<engine::Animator>(animator);
    ik->target = engine::Ref<engine::Transform>(hand->transform());
    ik->type = engine::AvatarIKGoal::LeftHand;
    ik->offset = engine::Vector3(0, 1, 0);
    world.Step();  // a frame, so the clock has a delta
    // The handler is called directly, and each call adds the same frame delta because the clock
    // does not move: 15/60 = 0.25 s brings the weight to 0.5, a rate of 2 per second.
    for (int i = 0; i < 15; ++i) ik->OnAnimatorIK(0);  // a quarter second at 60 frames
    EXPECT_NEAR(ik->weight, 0.5f, 1e-3f);
    // The goal is the target's position plus the offset: (1, 2, 3) + (0, 1, 0).
    EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::LeftHand), engine::Vector3(1, 3, 3));

    auto* control = man->AddComponent<AnimatorIKControl>();
    control->animator = engine::Ref<engine::Animator>(animator);
    control->iKConfigures = {{true, engine::AvatarIKGoal::RightFoot, engine::Ref<engine::Transform>(), 1.0f},
                             {true, engine::AvatarIKGoal::LeftFoot, engine::Ref<engine::Transform>(hand->transform()), 0.7f}};
    // Starts from a full weight, so the 0 checked below must have been written by the control and
    // cannot be a default left in place.
    animator->SetIKPositionWeight(engine::AvatarIKGoal::RightFoot, 1.0f);
    control->OnAnimatorIK(0);
    EXPECT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::RightFoot), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftFoot), 0.7f);
    // Replaces the configured 0.7. The new weight reaches the animator at the next IK pass, and
    // the check reads the rotation weight to show that it is driven along with the position
    // weight.
    control->SetIkControlWeight(0.2f);
    control->OnAnimatorIK(0);
    EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(engine::AvatarIKGoal::LeftFoot), 0.2f);
}

TEST_F(Props, SnowKeepsItsDirectionWhenTheCameraLooksStraightDown) {
    auto* cam = world.Create("Main Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->transform()->set_position(engine::Vector3(0, 10, 0));
    cam->transform()->set_eulerAngles(engine::Vector3(0, 90, 0));  // looking along +x
    auto* snow = world.Create("Snow")->AddComponent<SnowCtrl>();
    snow->distanc = 2.0f;
    snow->height = 1.0f;
    world.Step(2);
    // The snow stands `distanc` ahead of the camera along its horizontal heading: 0 + 2 on x.
    EXPECT_NEAR(snow->transform()->position().x, 2.0f, 1e-3f);
    // Looking straight down leaves no horizontal part of the view direction to normalise, so the
    // last usable heading, +x, has to be kept. The height is still the camera's plus the offset,
    // 10 + 1 = 11.
    cam->transform()->set_eulerAngles(engine::Vector3(90, 0, 0));  // straight down
    world.Step();
    EXPECT_NEAR(snow->dir.x, 1.0f, 1e-3f);
    EXPECT_NEAR(snow->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(snow->transform()->position().y, 11.0f, 1e-3f);
}

TEST_F(Props, APlaceholderIsReplacedAndALoopOfReplacementsStops) {
    engine::testing::TempFolder folder;
    auto write = [&folder](const std::string& path, const std::string& text) {
        std::filesystem::path p = folder.path() / path;
        // Opening an output stream does not create missing folders, so they are made first.
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    };
    // Resource names leave out the "resources/" folder and the extension, so this one loads as
    // "Props/Lamp".
    write("resources/Props/Lamp.json", R"({"$template": {"name": "Lamp"}})");
    // LoopA replaces itself with LoopB and LoopB with LoopA, which would go on without end if
    // nothing stopped it.
    write("resources/Props/LoopA.json",
          R"({"$template": {"name": "A", "components": [{"type": "Replace", "fields": {"replaceObj": {"resource": "Props/LoopB"}}}]}})");
    write("resources/Props/LoopB.json",
          R"({"$template": {"name": "B", "components": [{"type": "Replace", "fields": {"replaceObj": {"resource": "Props/LoopA"}}}]}})");
    engine::Content::SetRoot(folder.path().string());

    auto* street = world.Create("Street");
    auto* spot = world.Create("LampSpot");
    spot->transform()->SetParent(street->transform());
    spot->transform()->set_position(engine::Vector3(3, 0, 4));
    // Kept inactive while Replace is added, so that it does not start before its template is set.
    // Activating it afterwards sets off the replacement.
    spot->SetActive(false);
    spot->AddComponent<Replace>()->replaceObj =
        engine::Ref<engine::ObjectTemplate>(engine::Resources::Load<engine::ObjectTemplate>("Props/Lamp"));
    spot->SetActive(true);
    world.Step();
    // A single child means that the placeholder has gone and its copy has taken its place under
    // the same parent, at the same position.
    ASSERT_EQ(street->transform()->childCount(), 1);
    engine::Transform* lamp = street->transform()->GetChild(0);
    EXPECT_EQ(lamp->name(), "Lamp(Clone)");
    EXPECT_EQ(lamp->position(), engine::Vector3(3, 0, 4));
    EXPECT_TRUE(world.log().Contains("xdcfds", engine::LogType::Log));

    // Cleared so that the error looked for below can only come from the loop.
    world.log().Clear();
    engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Props/LoopA"));
    world.Step();
    EXPECT_TRUE(world.log().Contains("Instantiate: \"LoopA\" is being copied already", engine::LogType::Error));
    // The content root is shared beyond this test's world, so it is reset before the temporary
    // folder goes out of scope.
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game

