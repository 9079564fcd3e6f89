/*
 * Drives a capsule character across simple box scenes and checks where it ends up. Some tests
 * attach a Walker and let world frames move it, while others call Move directly, so that a single
 * displacement can be judged without any frame running. Expected positions follow from the box
 * sizes and a capsule radius of 0.5.
 */
#include "PhysicsFixture.h"
#include "platform/physics/CharacterController.h"
#include "platform/runtime/Time.h"

namespace engine {
namespace {

// Walks its character at a set speed every frame, as an on-foot player would.
struct Walker : Behaviour {
    Vector3 speed;
    bool grounded = false;
    // Needs a CharacterController on the same object, since the lookup is dereferenced unchecked.
    // The flag holds the latest frame's answer.
    void Update() override { grounded = GetComponent<CharacterController>()->SimpleMove(speed); }
};

class Mover : public PhysicsTest {
public:
    // A 2 m capsule standing with its feet at `feet`.
    CharacterController* Character(Vector3 feet) {
        GameObject* go = world.Create("Walker");
        go->transform()->set_position(feet);
        auto* cc = go->AddComponent<CharacterController>();
        // Lifts the capsule's middle 1 m above the transform, so the transform's y is the height
        // of the feet and can be compared directly with the ground's top at 0.
        cc->set_center({0, 1, 0});
        return cc;
    }
};

TEST_F(Mover, FallsOntoTheGroundThenStopsAtAWall) {
    Ground();
    StaticBox("Wall", {0, 1.5f, 5}, {10, 3, 1});
    CharacterController* cc = Character({0, 3, 0});
    auto* walker = cc->gameObject()->AddComponent<Walker>();
    world.Advance(1.5);
    EXPECT_TRUE(walker->grounded);
    EXPECT_NEAR(cc->transform()->position().y, 0.0f, 0.05f);
    walker->speed = {0, 0, 4};
    // Unhindered, 3 s at 4 m/s would cover 12 m, well past the wall.
    world.Advance(3.0);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().z, 4.5f - 0.5f, 0.05f) << "stops a radius before the wall's face";
    EXPECT_NEAR(cc->transform()->position().y, 0.0f, 0.05f);
}

TEST_F(Mover, NeverPassesThroughAWallEvenInOneLongMove) {
    Ground();
    StaticBox("Wall", {0, 1.5f, 5}, {10, 3, 0.2f});
    CharacterController* cc = Character({0, 0.01f, 0});
    uint32_t flags = cc->Move({0, 0, 50});
    EXPECT_TRUE(flags & kCollidedSides);
    EXPECT_LT(cc->transform()->position().z, 4.9f - 0.5f + 0.01f);
}

TEST_F(Mover, SlidesAlongAWallHitAtAnAngle) {
    Ground();
    StaticBox("Wall", {0, 1.5f, 5}, {40, 3, 1});
    CharacterController* cc = Character({0, 0.01f, 0});
    // Brings the capsule up against the face at z 4.5, so the diagonal move that follows is
    // blocked in z from its start.
    cc->Move({0, 0, 10});
    cc->Move({3, 0, 3});
    EXPECT_NEAR(cc->transform()->position().x, 3.0f, 0.05f) << "the motion along the wall survives";
    EXPECT_LT(cc->transform()->position().z, 4.0f + 0.01f);
}

TEST_F(Mover, ClimbsAStepUpToStepOffsetOnly) {
    Ground();
    StaticBox("Kerb", {0, 0.1f, 3}, {10, 0.2f, 2});
    StaticBox("Ledge", {0, 0.5f, -3}, {10, 1.0f, 2});
    CharacterController* cc = Character({0, 0, 0});
    cc->Move({0, -0.1f, 0});  // settle: grounded
    ASSERT_TRUE(cc->isGrounded());
    // Goes 60 * 0.05 = 3 m forward, ending above the middle of the kerb. The small downward part
    // keeps the capsule pressed to the ground.
    for (int i = 0; i < 60; ++i) cc->Move({0, -0.05f, 0.05f});
    EXPECT_NEAR(cc->transform()->position().y, 0.2f, 0.05f) << "up on the kerb";
    // Would reach z -3, but the ledge's face at -2 holds the centre near -1.5.
    for (int i = 0; i < 120; ++i) cc->Move({0, -0.05f, -0.05f});
    EXPECT_LT(cc->transform()->position().y, 0.05f) << "the ledge is higher than a step";
    EXPECT_GT(cc->transform()->position().z, -2.0f - 0.5f - 0.05f);
}

TEST_F(Mover, WalkingThroughATriggerEntersAndExits) {
    Ground();
    auto* log = StaticBox("Door", {0, 1, 3}, {4, 2, 1}, true)->AddComponent<ContactLog>();
    CharacterController* cc = Character({0, 0, 0});
    auto* walker = cc->gameObject()->AddComponent<Walker>();
    walker->speed = {0, 0, 4};
    world.Advance(2.5);
    EXPECT_GT(cc->transform()->position().z, 5.0f) << "a trigger does not stop the mover";
    // "Walker" here is the name Character() gives the object, not the behaviour's type.
    EXPECT_EQ(log->events, (std::vector<std::string>{"TriggerEnter Walker", "TriggerExit Walker"}));
}

TEST_F(Mover, NonFiniteMotionIsRefused) {
    Ground();
    CharacterController* cc = Character({0, 0, 0});
    Vector3 before = cc->transform()->position();
    cc->Move({NAN, 0, 0});
    EXPECT_EQ(cc->transform()->position(), before);
    EXPECT_EQ(world.log().Count(LogType::Error), 1u);
}

}  // namespace
}  // namespace engine
