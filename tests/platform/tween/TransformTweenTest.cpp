/*
 * Checks tween helpers that move, scale and rotate a Transform by running a simulated world and
 * reading the pose back. Tests create objects through the fixture's world, start tweens on them,
 * then advance whole frames with Seconds before comparing. Tweens progress while the world steps,
 * so a pose is checked after the frames that should have produced it. The last test also covers
 * handles whose target is null or already destroyed.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/testing/World.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tweens.h"

namespace engine {
namespace {

class TransformTweening : public ::testing::Test {
protected:
    void SetUp() override { world.set_frameTime(0.125); }
    // Adding 0.5 before the cast rounds to the nearest frame count: 0.375 s at 0.125 s a frame
    // gives 3.5, cut to 3 steps.
    void Seconds(double s) { world.Step(static_cast<int>(s / world.frameTime() + 0.5)); }
    Transform* Make(const char* name) { return world.Create(name)->transform(); }

    testing::World world;
};

TEST_F(TransformTweening, MovesInWorldOrLocalSpaceAndAxesRunSideBySide) {
    Transform* parent = Make("parent");
    parent->set_position({100, 0, 0});
    Transform* child = Make("child");
    // With false the child keeps its local pose, so it starts at local zero, which is x = 100 in
    // the world.
    child->SetParent(parent, false);

    // Move takes a world position: world x 110 under a parent at 100 ends as local x 10.
    TransformTween::Move(child, {110, 4, 0}, 1.0f).SetEase(Ease::Linear);
    Seconds(1.0);
    EXPECT_EQ(child->localPosition(), Vector3(10, 4, 0));

    // Two tweens share localPosition but own one axis apiece. Halfway, x has gone from 10 to 5 and
    // z from 0 to 4, while y keeps its 4.
    TransformTween::LocalMoveX(child, 0.0f, 1.0f).SetEase(Ease::Linear);
    TransformTween::LocalMoveZ(child, 8.0f, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_EQ(child->localPosition(), Vector3(5, 4, 4));
    Seconds(0.5);
    EXPECT_EQ(child->position(), Vector3(100, 4, 8));

    TransformTween::Scale(child, 3.0f, 1.0f).SetEase(Ease::Linear);
    TransformTween::ScaleY(child, 0.0f, 1.0f).SetEase(Ease::Linear);  // created later: wins on y
    Seconds(1.0);
    EXPECT_EQ(child->localScale(), Vector3(3, 0, 3));
}

TEST_F(TransformTweening, RotateModesReadTheTargetAnglesTheirOwnWay) {
    Transform* t = Make("dial");
    auto z = [&] { return t->localEulerAngles().z; };

    // Fast takes the short way: 270 degrees ahead is 90 behind.
    TransformTween::LocalRotate(t, {0, 0, 270}, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(z(), 315.0f, 1e-3f);
    Seconds(0.5);
    EXPECT_NEAR(z(), 270.0f, 1e-3f);

    // Beyond 360 turns all the way: twice round for 720.
    t->set_localRotation(Quaternion::identity());
    TransformTween::LocalRotate(t, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    // 0.375 of 720 degrees is 270, which also tells the full two turns apart from a shortened
    // path.
    Seconds(0.375);
    EXPECT_NEAR(z(), 270.0f, 1e-3f);
    Seconds(0.625);
    EXPECT_TRUE(t->localRotation() == Quaternion::identity());

    // The add modes turn about the parent's axes or about the object's own.
    const Quaternion start = Quaternion::Euler(0, 90, 0), turn = Quaternion::Euler(90, 0, 0);
    Transform* own = Make("own");
    Transform* world_ = Make("world");
    own->set_localRotation(start);
    world_->set_localRotation(start);
    TransformTween::LocalRotate(own, {90, 0, 0}, 1.0f, RotateMode::LocalAxisAdd);
    TransformTween::LocalRotate(world_, {90, 0, 0}, 1.0f, RotateMode::WorldAxisAdd);
    Seconds(1.0);
    // The order of the product is the difference: start * turn applies the turn in the object's
    // own axes, turn * start in the parent's.
    EXPECT_TRUE(own->localRotation() == start * turn);
    EXPECT_TRUE(world_->localRotation() == turn * start);
    EXPECT_FALSE(own->localRotation() == world_->localRotation());
}

TEST_F(TransformTweening, WorldRotationAccountsForTheParent) {
    Transform* parent = Make("parent");
    parent->set_rotation(Quaternion::Euler(0, 90, 0));
    Transform* child = Make("child");
    child->SetParent(parent, false);
    // The target is a world rotation. The parent already supplies 90 degrees about y, so the local
    // part ends at the remaining 90.
    TransformTween::Rotate(child, {0, 180, 0}, 1.0f);
    Seconds(1.0);
    EXPECT_TRUE(child->rotation() == Quaternion::Euler(0, 180, 0));
    EXPECT_TRUE(child->localRotation() == Quaternion::Euler(0, 90, 0));
}

TEST_F(TransformTweening, PropertyFormAndTransformHelpersTargetTheirObject) {
    Transform* t = Make("crate");
    Tween grow = Tweens::To(t, &Transform::localScale, &Transform::set_localScale, Vector3(2, 2, 2), 1.0f);
    Tween slide = TransformTween::LocalMoveY(t, 5.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(t));
    // Neither tween was given a target by hand, yet both are found through the transform, hence
    // the count of 2.
    EXPECT_EQ(Tweens::Kill(t), 2);
    EXPECT_FALSE(grow.IsActive() || slide.IsActive());

    Tween none = TransformTween::Move(nullptr, {1, 1, 1}, 1.0f);
    EXPECT_FALSE(none.IsActive());
    none.SetEase(Ease::OutBack).Kill();  // an empty handle ignores everything
    EXPECT_TRUE(world.log().Contains("live transform", LogType::Error));

    int calls = 0;
    // Both callbacks raise one counter, so a final zero rules out completion and kill reports
    // together.
    Tween first = TransformTween::LocalMove(t, {9, 9, 9}, 1.0f).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    Seconds(0.25);
    Object::DestroyImmediate(t->gameObject());
    first.Complete();  // before the tween system noticed: must not reach the destroyed transform
    first.Kill(true);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(calls, 0);
    Seconds(0.25);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

}  // namespace
}  // namespace engine
