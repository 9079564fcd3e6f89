/*
 * Tests the `SmoothFollow` camera rig, which stays behind and above a target and holds the camera
 * on a child anchor. Tests either call `UpdateCamera(true)`, which moves the rig to its goal
 * without damping, or step the world and let the damped update run. Most place the rig this way
 * first, with one call to find the anchor and a second to settle, and then change one thing and
 * measure the response. Presets, walls, first person, the physics step and faded switches are each
 * covered in turn.
 */
#include <cmath>

#include "VehicleWorld.h"
#include "platform/core/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Time.h"
#include "vehicles/camera/SmoothFollow.h"

namespace game::vehicles_test {
namespace {

using engine::Vector3;

class FollowCamera : public VehicleWorld {
protected:
    // Distance and height are left at their defaults, 10 and 5, and the expected positions below
    // depend on them.
    FollowCamera() {
        target = world.Create("Car")->transform();
        engine::GameObject* rig = world.Create("Rig");
        anchor = Child(rig, "AnchorPoint")->transform();
        follow = rig->AddComponent<SmoothFollow>();
        follow->target = target;
    }
    // Fields other than name and distance keep the defaults of `SmoothFollowData`.
    static SmoothFollowData Preset(const std::string& name, float distance) {
        SmoothFollowData d;
        d.name = name;
        d.distance = distance;
        return d;
    }
    float RigYaw() const { return follow->transform()->eulerAngles().y; }

    engine::Transform* target = nullptr;
    engine::Transform* anchor = nullptr;
    SmoothFollow* follow = nullptr;
};

TEST_F(FollowCamera, PresetsAreFoundByExactNameFirstMatchFirst) {
    follow->cameraList = {Preset("Cam2", 4), Preset("Cam2", 8), Preset("cam4", 6)};
    // Two presets share the name, and the first one's distance, 4, is taken rather than the second
    // one's 8.
    follow->ChangeCameraByName("Cam2");
    EXPECT_EQ(follow->cameraName, "Cam2");
    EXPECT_EQ(follow->distance, 4.0f);

    // A failed lookup logs a message and leaves the current name and distance as they were.
    follow->ChangeCameraByName("Cam4");  // names are case-sensitive
    EXPECT_TRUE(world.log().Contains("没有这个名字的摄像头.", engine::LogType::Log));
    EXPECT_EQ(follow->cameraName, "Cam2");
    EXPECT_EQ(follow->distance, 4.0f);

    // Unlike the lookup, which stops at the first match, this update reaches both entries with the
    // name.
    follow->FreashCameraData("Cam2", Preset("Cam2", 12));
    EXPECT_EQ(follow->cameraList[0].distance, 12.0f);
    EXPECT_EQ(follow->cameraList[1].distance, 12.0f);
    EXPECT_EQ(follow->cameraList[2].distance, 6.0f);
}

TEST_F(FollowCamera, PlacesItselfBehindAndAboveTheTargetLookingAtIt) {
    target->set_position({5, 1, 5});
    target->set_eulerAngles({0, 90, 0});
    follow->UpdateCamera(true);  // finds the anchor
    follow->UpdateCamera(true);
    Vector3 p = follow->transform()->position();
    EXPECT_NEAR(p.x, -5.0f, 1e-3f);  // 10 behind a car facing +x
    // The target's height 1 plus the default height 5.
    EXPECT_NEAR(p.y, 6.0f, 1e-3f);
    EXPECT_NEAR(p.z, 5.0f, 1e-3f);
    EXPECT_GT(follow->transform()->forward().x, 0.8f);
    EXPECT_EQ(follow->AnchorPoint.get(), anchor);
}

TEST_F(FollowCamera, HeadingTurnsTheShortWayAndDampingThreeClosesFivePercentAFrame) {
    follow->rotationDamping = 3.0f;
    follow->heightDamping = 3.0f;
    target->set_eulerAngles({0, 350, 0});
    follow->UpdateCamera(true);
    follow->UpdateCamera(true);
    ASSERT_NEAR(RigYaw(), 350.0f, 0.01f);
    // The target rises by this much, so the wanted height goes from 5 to 10, and one frame closes
    // 5% of that gap, to 5.25.
    const float heightGap = 5.0f;
    target->set_position({0, heightGap, 0});
    target->set_eulerAngles({0, 10, 0});
    // The share closed in a frame is damping times frame time, 3 / 60 = 0.05. From 350 to 10 the
    // short way is 20 degrees, so the heading moves by 1 to 351.
    world.Step(1);  // one frame of 1/60 s
    float yaw = RigYaw();
    EXPECT_NEAR(yaw, 351.0f, 0.05f) << "5% of the 20 degrees, not of 340";
    EXPECT_NEAR(follow->transform()->position().y, 5.0f + 0.05f * heightGap, 0.01f);
}

TEST_F(FollowCamera, AWallBetweenPullsTheAnchorToTheHitAndItEasesBackWhenClear) {
    // A non-zero offset is needed here: with zero, the test couldn't tell whether the offset is
    // counted once or twice.
    follow->positionOffset = {0, 0, 1};
    follow->isDetectWall = true;
    follow->cullLayer = 1;  // the default layer
    follow->UpdateCamera(true);
    follow->UpdateCamera(true);  // rig 10 behind the target at (0, 5, -10)
    engine::GameObject* wall = world.Create("Wall");
    wall->transform()->set_position({0, 2.5f, -5});
    auto* box = wall->AddComponent<engine::BoxCollider>();
    // The wall is 0.2 thick around z = -5, so its face toward the target is at -4.9. The line from
    // the target to the rig crosses it at a height of about 2.45, well inside the wall.
    box->set_size({10, 10, 0.2f});
    world.Step(1);

    engine::Transform* rig = follow->transform();
    ASSERT_GT(follow->crossWallOffset.magnitude(), 0.5f);
    // The line from the target meets the wall's face nearer the target.
    Vector3 hitLocal = follow->crossWallOffset - follow->positionOffset;
    // `crossWallOffset` already includes `positionOffset`, so that is taken off before turning the
    // point from rig space into world space.
    Vector3 hit = rig->TransformPoint(hitLocal);
    EXPECT_NEAR(hit.z, -4.9f, 0.05f);
    world.Step(120);
    // `positionOffset` is added once more on top of the one inside `crossWallOffset`, so the
    // anchor comes to rest at the hit plus twice the offset, 2 units in front of the hit along the
    // rig's z.
    Vector3 goal = follow->positionOffset + follow->crossWallOffset;
    EXPECT_NEAR((anchor->localPosition() - goal).magnitude(), 0.0f, 0.01f) << "offset counted twice";

    engine::Object::DestroyImmediate(wall);
    world.Step(2);
    // The wall offset drops to exactly zero as soon as the line is clear, while the anchor itself
    // takes longer to ease back.
    EXPECT_EQ(follow->crossWallOffset, Vector3());
    world.Step(120);
    EXPECT_NEAR((anchor->localPosition() - follow->positionOffset).magnitude(), 0.0f, 0.01f);
}

TEST_F(FollowCamera, FirstPersonSitsOnTheMarkerOrHoldsStillWithoutOne) {
    SmoothFollowData inside = Preset("Inside", 0);
    inside.isFirstPerson = true;
    follow->cameraList = {inside};
    follow->UpdateCamera(true);
    follow->transform()->set_position({1, 2, 3});
    follow->ChangeCameraByName("Inside");
    // Moving the target far away shows that the rig really holds still: following it would have
    // changed the position.
    target->set_position({20, 0, 20});
    world.Step(3);
    EXPECT_EQ(follow->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(follow->cameraName, "Inside");

    engine::GameObject* seat = Child(target->gameObject(), "FirstPersonCameraTarget");
    seat->transform()->set_localPosition({0, 1.2f, 0.4f});
    // The seat was added after the first switch, so the preset is chosen again to have the marker
    // looked up.
    follow->ChangeCameraByName("Inside");
    world.Step(1);
    EXPECT_NEAR((follow->transform()->position() - seat->transform()->position()).magnitude(), 0.0f, 1e-4f);
}

TEST_F(FollowCamera, ThePhysicsStepTypeMovesOnlyInThePhysicsStep) {
    follow->updateType = SmoothFollowUpdateType::FixedUpdate;
    follow->UpdateCamera(true);
    follow->UpdateCamera(true);
    target->set_position({0, 0, 3});
    // At 0.01 s a frame, two frames make up one physics step of 0.02 s, so the rig moves in the
    // second frame, from -10 to 3 - 10 = -7.
    world.set_frameTime(0.01);  // half a physics step: the first frame runs none
    world.Step(1);
    EXPECT_NEAR(follow->transform()->position().z, -10.0f, 1e-3f);
    world.Step(1);
    EXPECT_NEAR(follow->transform()->position().z, -7.0f, 1e-3f);
}

}  // namespace
}  // namespace game::vehicles_test

namespace game::vehicles_test {
namespace {

TEST_F(FollowCamera, AFadedSwitchAppliesThePresetAtFullBlack) {
    world.set_frameTime(0.05);
    follow->cameraList = {Preset("Dinosaur", 15)};
    // The first fade takes 0.5 s to cover the screen. At 0.3 s the default distance of 10 must
    // still hold, and by 0.7 s the preset has been applied.
    follow->ChangeCameraByNameWithFade("Dinosaur", 0.5f, 0.2f);
    world.Advance(0.3);
    EXPECT_EQ(follow->distance, 10.0f) << "not before the screen is covered";
    world.Advance(0.4);
    EXPECT_EQ(follow->cameraName, "Dinosaur");
    EXPECT_EQ(follow->distance, 15.0f);

    // Lets the first fade run out so that the next switch doesn't overlap it.
    world.Advance(2.0);
    follow->ChangeCameraByNameWithFade("Nowhere", 0.5f, 0.0f);
    world.Advance(1.0);
    EXPECT_EQ(follow->cameraName, "Dinosaur");
    // An unknown name is reported as a plain log message, so the error list stays empty even
    // though the switch failed.
    EXPECT_TRUE(world.log().Contains("没有这个名字的摄像头.", engine::LogType::Log));
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace game::vehicles_test
