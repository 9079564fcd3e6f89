/*
 * Drives two walking components over a flat floor by holding input axes and advancing the world's
 * clock, then checks where they went and which animation runs. The `Walker` fixture builds a
 * `Player` with a two-state animator and a separate body object, while the last test builds a
 * `MoveCharactor` with named clips by itself. Axis values stay set until they are changed, so each
 * test must let go of them at the end.
 */
#include <cmath>

#include "VehicleWorld.h"
#include "platform/core/Mathf.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/input/CarInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "vehicles/foot/MoveCharactor.h"
#include "vehicles/foot/Player.h"

namespace game::vehicles_test {
namespace {

using engine::CarInput;
using engine::Vector3;

// Both transitions start from any state and take no time, so a trigger restarts its state at once.
// That makes the normalized time show how long ago a trigger last fired, and with states one
// second long it simply counts seconds.
constexpr const char* kWalker = R"({
  "parameters": [{"name": "Walk", "type": "Trigger"}, {"name": "Stand", "type": "Trigger"}],
  "layers": [{"name": "Base", "defaultState": "Stand",
    "states": [{"name": "Stand", "length": 1}, {"name": "Walk", "length": 1}],
    "transitions": [
      {"from": "Any", "to": "Walk", "duration": 0, "conditions": [{"parameter": "Walk", "mode": "If"}]},
      {"from": "Any", "to": "Stand", "duration": 0, "conditions": [{"parameter": "Stand", "mode": "If"}]}]}]
})";

class Walker : public VehicleWorld {
protected:
    // The floor is 1 thick and centred at y = -0.5, so its top is at 0, and it reaches 10 units
    // from the centre on each side. The player starts just above it.
    Walker() {
        engine::GameObject* floor = world.Create("Floor");
        floor->transform()->set_position({0, -0.5f, 0});
        floor->transform()->set_localScale({20, 1, 20});
        floor->AddComponent<engine::BoxCollider>();

        engine::GameObject* go = world.Create("Player");
        go->transform()->set_position({0, 1.05f, 0});
        go->AddComponent<engine::CharacterController>();
        animator = go->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(engine::AnimatorController::FromJson("walker", kWalker));
        body = Child(go, "Body");
        player = go->AddComponent<Player>();
        player->animator = animator;
        player->body = body;
        world.Step();
    }
    // The axes are static state of `CarInput` and would carry a held key into the next test.
    ~Walker() override {
        CarInput::SetAxis("Vertical", 0);
        CarInput::SetAxis("Horizontal", 0);
    }
    void Hold(float v, float h) {
        CarInput::SetAxis("Vertical", v);
        CarInput::SetAxis("Horizontal", h);
    }
    float Yaw() const { return player->transform()->eulerAngles().y; }

    engine::Animator* animator;
    engine::GameObject* body;
    Player* player;
};

// Turning and body direction are checked together, since both depend on the sign of the vertical
// axis: with v = -1 and h = 1 the yaw falls by 100 degrees and the body faces backward.
TEST_F(Walker, ABackwardWalkTurnsTheOtherWayAndTurnsTheBodyRound) {
    struct Case {
        float v, h, yawPerSecond, bodyYaw;
    } cases[] = {{1, 1, 100, 0}, {-1, 1, -100, 180}, {0, -1, -100, 0}};
    for (const Case& c : cases) {
        // Starting at 180 keeps a turn of 100 degrees either way, to 280 or 80, clear of the wrap
        // at 0.
        player->transform()->set_eulerAngles({0, 180, 0});
        body->transform()->set_localRotation(engine::Quaternion::identity());
        Hold(c.v, c.h);
        world.Advance(1.0);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(180, Yaw()), c.yawPerSecond, 3.0f) << c.v << " " << c.h;
        // A half turn can be reported as 180 or -180, so only its size is compared.
        EXPECT_NEAR(std::fabs(engine::Mathf::DeltaAngle(0, body->transform()->localEulerAngles().y)), c.bodyYaw, 5.0f);
    }
}

TEST_F(Walker, StateChangesFireTheirTriggerOnceAndRestFiresNone) {
    world.Advance(1.5);
    EXPECT_EQ(player->state, Player::PlayerState::stand);
    engine::AnimatorStateInfo now = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(now.IsName("Stand"));
    EXPECT_GT(now.normalizedTime, 1.4f);  // never re-entered: no trigger at rest

    Hold(1, 0);
    world.Advance(0.5);
    EXPECT_EQ(player->state, Player::PlayerState::walk);
    now = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(now.IsName("Walk"));
    EXPECT_GT(now.normalizedTime, 0.4f);  // one trigger, not one per frame
    // Half a second at 6 per second is 3 units, and the bound leaves room for the start.
    EXPECT_GT(player->transform()->position().z, 2.5f);  // 6 per second

    Hold(0, 0);
    world.Step(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Stand"));
}

TEST_F(Walker, AWalkOffAnEdgeFallsFromRest) {
    world.Advance(3.0);  // standing long enough to gather a big fall speed if it were kept
    // Reaching z = 10.6 takes about 1.8 s at 6 per second, so the limit of 600 frames only ends
    // the loop if the player gets stuck.
    Hold(1, 0);
    // The floor ends at z = 10: walk until off it, then fall for half a second.
    int frames = 0;
    while (player->transform()->position().z < 10.6f && frames++ < 600) world.Step();
    const float top = player->transform()->position().y;
    world.Advance(0.5);
    const float drop = top - player->transform()->position().y;
    EXPECT_GT(drop, 1.0f);
    // Half a second from rest gives 0.5 * 20 * 0.25 = 2.5, and counting 0.6 s allows for a fall
    // that began before `top` was read, giving 3.6. A speed gathered over 3 s of standing would be
    // 60 and would drop the player some 30 units.
    EXPECT_LT(drop, 0.5f * 20 * 0.6f * 0.6f);  // no more than a fall from rest at gravity 20
}

TEST_F(VehicleWorld, TheTestWalkerStrafesWhenBothAxesAreHeld) {
    engine::GameObject* floor = world.Create("Floor");
    floor->transform()->set_position({0, -0.5f, 0});
    floor->transform()->set_localScale({20, 1, 20});
    floor->AddComponent<engine::BoxCollider>();
    engine::GameObject* go = world.Create("Walker");
    go->transform()->set_position({0, 1.05f, 0});
    go->AddComponent<engine::CharacterController>();
    auto* clips = go->AddComponent<engine::Animation>();
    // The clips loop, so the one in use is still playing when its name is read after a full
    // second.
    for (const char* name : {"strafeRight", "strafeLeft", "run", "moveBackward", "multiShot", "idle"}) {
        clips->AddClip(std::make_shared<engine::AnimationClip>(name, 1.0f, engine::WrapMode::Loop), name);
    }
    go->AddComponent<MoveCharactor>()->xspeed = 2;
    world.SetAxis("Horizontal", 1);
    world.SetAxis("Vertical", 1);
    world.Advance(1.0);
    const Vector3 p = go->transform()->position();
    EXPECT_GT(p.x, 1.0f);
    // The sideways axis wins outright: 2 units along x in one second and none along z, although
    // the vertical axis is held too.
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    EXPECT_EQ(clips->playingClipName(), "strafeRight");
    world.SetAxis("Horizontal", 0);
    world.SetAxis("Vertical", 0);
}

}  // namespace
}  // namespace game::vehicles_test
