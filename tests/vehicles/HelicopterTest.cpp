/*
 * Flies a helicopter over a flat ground with stick input set by the tests, stepping the world at
 * 0.02 seconds a frame. Holding the climb axis builds up rotor power, and at full power the state
 * turns from Land to Fly and gravity is switched off; sinking until a downward probe meets the
 * ground turns it back. The fixture builds both objects and brings the helicopter to lift-off for
 * the tests that start in the air. The rest checks the tilt of the visible body, the speed limit,
 * and the rotor and sound that follow the power.
 */
#include <cmath>

#include "VehicleWorld.h"
#include "platform/core/Mathf.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/CarInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "shell/TimeManager.h"
#include "vehicles/air/Airscrew.h"
#include "vehicles/air/Helicopter.h"
#include "vehicles/air/HelicopterAudioCtrl.h"

namespace game::vehicles_test {
namespace {

using engine::CarInput;
using engine::Vector3;
using State = Helicopter::HelicoperState;

// A helicopter resting on a wide ground, one physics step per frame.
class Flight : public VehicleWorld {
protected:
    Flight() {
        // The figures expected below are worked out for this step, for example 0.04 for twice dt;
        // another frame time would break them.
        world.set_frameTime(0.02);
        engine::GameObject* ground = world.Create("Ground");
        // One unit thick and centred at -0.5, the ground has its top at height 0, so the
        // helicopter with its middle at 0.5 rests right on it.
        ground->transform()->set_position({0, -0.5f, 0});
        ground->transform()->set_localScale({200, 1, 200});
        ground->AddComponent<engine::BoxCollider>();

        engine::GameObject* go = world.Create("Helicopter");
        go->transform()->set_position({0, 0.5f, 0});
        body = go->AddComponent<engine::Rigidbody>();
        body->set_mass(500);
        go->AddComponent<engine::BoxCollider>();
        visible = Child(go, "Body");
        heli = go->AddComponent<Helicopter>();
        // Tilt and hover bob go to this child, which keeps them apart from the rigid body that
        // physics moves.
        heli->body = visible;
        heli->isCanUse = true;
        world.Step();
    }
    ~Flight() override {
        // The axes are static and would otherwise keep a stick pressed into the next test.
        for (const char* axis : {"LeftVertical", "LeftHorizontal", "Horizontal", "Vertical"}) CarInput::SetAxis(axis, 0);
    }
    // Holds the climb axis until the rotor reaches full power; the seconds it took.
    float LiftOff() {
        CarInput::SetAxis("LeftVertical", -1);
        int steps = 0;
        // The limit of 2000 steps, 40 seconds, ends the loop if the power never fills; the
        // caller's checks then fail instead of the run hanging.
        while (heli->powerValue < 1.0f && steps < 2000) {
            world.Step();
            ++steps;
            if (heli->powerValue < 1.0f) EXPECT_EQ(heli->state, State::Land);
        }
        return steps * 0.02f;
    }
    float Height() const { return heli->transform()->position().y; }

    engine::Rigidbody* body;
    engine::GameObject* visible;
    Helicopter* heli;
};

TEST_F(Flight, TenSecondsOfClimbLiftItOffInThatStepAndItClimbs) {
    // Power grows by 0.1 a second, so 500 steps of 0.02 fill it; the tolerance leaves room for one
    // step of rounding.
    EXPECT_NEAR(LiftOff(), 10.0f, 0.03f);
    EXPECT_EQ(heli->state, State::Fly);  // in the very step the power got full
    EXPECT_FALSE(body->useGravity());
    const float start = Height();
    world.Advance(1.0);
    EXPECT_GT(Height(), start + 5.0f);
    EXPECT_EQ(heli->powerValue, 1.0f);
    EXPECT_NE(visible->transform()->localPosition().y, 0.0f);  // the hover bob runs
}

TEST_F(Flight, AnEarlyReleaseLetsThePowerFallBackAndItNeverLiftsOff) {
    CarInput::SetAxis("LeftVertical", -1);
    world.Advance(3.0);
    // Three seconds up give 0.3 and one second of release takes 0.1 back. Five more would go below
    // zero, so the power has to stop at 0.
    EXPECT_NEAR(heli->powerValue, 0.3f, 0.01f);
    CarInput::SetAxis("LeftVertical", 0);
    world.Advance(1.0);
    EXPECT_NEAR(heli->powerValue, 0.2f, 0.01f);
    world.Advance(5.0);
    EXPECT_EQ(heli->powerValue, 0.0f);
    EXPECT_EQ(heli->state, State::Land);
    EXPECT_NEAR(Height(), 0.5f, 0.05f);
}

TEST_F(Flight, NothingMovesWhileItCannotBeUsed) {
    heli->isCanUse = false;
    CarInput::SetAxis("LeftVertical", -1);
    // Longer than the ten seconds a lift-off takes, so a helicopter that ignored the flag would be
    // flying by now.
    world.Advance(12.0);
    EXPECT_EQ(heli->powerValue, 0.0f);
    EXPECT_EQ(heli->state, State::Land);
}

TEST_F(Flight, TheBodyBanksAgainstTheStrafeAndPitchesWithTheStick) {
    LiftOff();
    CarInput::SetAxis("LeftVertical", 0);
    CarInput::SetAxis("Horizontal", 1);
    CarInput::SetAxis("Vertical", 1);
    world.Step();
    EXPECT_NEAR(heli->bodyAngle.z, -30 * 0.04f, 1e-4f);  // 2 x dt of the way
    EXPECT_NEAR(heli->bodyAngle.x, 30 * 0.02f, 1e-4f);   // dt of the way
    world.Step();
    // The step covers a share of what is left, not a fixed amount: -1.2 plus 0.04 of the remaining
    // -28.8 gives -2.352.
    EXPECT_NEAR(heli->bodyAngle.z, -1.2f + (-30 + 1.2f) * 0.04f, 1e-4f);
    world.Advance(5.0);
    EXPECT_NEAR(heli->bodyAngle.z, -30.0f, 0.1f);
    // Pitch closes in at half the rate of the bank, about 0.2 degrees short after five seconds,
    // hence the wider tolerance.
    EXPECT_NEAR(heli->bodyAngle.x, 30.0f, 1.0f);
    const Vector3 e = visible->transform()->localEulerAngles();
    // Euler angles may read 330 for -30, so the shortest difference is compared.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(e.z, -30.0f), 0.0f, 0.2f);
}

TEST_F(Flight, SpeedIsCappedAtTenInEveryDirection) {
    LiftOff();
    CarInput::SetAxis("LeftVertical", 0);
    // The last case has length 34.6 and must shrink as a whole to about 5.8 on each axis; limiting
    // the axes one by one to 10 would leave 17.3.
    for (Vector3 v : {Vector3(30, 0, 0), Vector3(0, -40, 0), Vector3(0, 0, -25), Vector3(20, 20, 20)}) {
        body->set_velocity(v);
        world.Step();
        EXPECT_NEAR(body->velocity().magnitude(), 10.0f, 1e-3f);
        // The cap may shorten the velocity but not turn it.
        EXPECT_GT(Vector3::Dot(body->velocity().normalized(), v.normalized()), 0.999f);
    }
}

TEST_F(Flight, SinkingLandsOnlyOnceTheProbeReachesTheGround) {
    LiftOff();
    world.Advance(0.6);  // climbing well clear of the ground
    ASSERT_GT(Height(), 3.0f);
    CarInput::SetAxis("LeftVertical", 1);
    world.Step(5);
    EXPECT_EQ(heli->state, State::Fly);  // sinking, more than 1 above ground
    int steps = 0;
    while (heli->state == State::Fly && steps++ < 500) {
        // Guards against sinking through the ground before the landing is noticed.
        EXPECT_GT(Height(), 0.4f);
        world.Step();
    }
    EXPECT_EQ(heli->state, State::Land);
    EXPECT_LT(Height(), 1.6f);  // the probe reaches 1 below the middle
    EXPECT_TRUE(body->useGravity());
}

TEST_F(Flight, TheRotorSpinsAndSoundsWithThePowerAndFallsSilentWhilePaused) {
    engine::GameObject* rotor = Child(heli->gameObject(), "Rotor");
    rotor->AddComponent<Airscrew>();
    auto* sound = heli->gameObject()->AddComponent<HelicopterAudioCtrl>();
    // One frame starts the added components, so the audio source is looked up only afterwards.
    world.Step();
    auto* source = heli->gameObject()->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->spatialBlend, 0.1f);

    heli->powerValue = 0.5f;
    heli->isCanUse = false;  // keep the power where it is
    world.Step();
    // At power 0.5 the spin factor is 0.55: 0.55 x 2000 degrees a second x 0.02 seconds is 22
    // degrees.
    EXPECT_NEAR(rotor->transform()->localEulerAngles().z, 0.55f * 2000 * 0.02f, 0.01f);
    EXPECT_FLOAT_EQ(source->volume, 0.6f);
    EXPECT_FLOAT_EQ(source->pitch, 0.6f);

    TimeManager::set_scale(0);
    world.Step();
    // A pause silences the volume only; the pitch keeps its value, so the sound resumes where it
    // was.
    EXPECT_EQ(source->volume, 0.0f);
    EXPECT_FLOAT_EQ(source->pitch, 0.6f);
    // The time scale is static, so it is put back before the next test.
    TimeManager::set_scale(1);
    (void)sound;
}

}  // namespace
}  // namespace game::vehicles_test
