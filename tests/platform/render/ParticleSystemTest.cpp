/*
 * Steps a World by whole frames and checks how a particle system counts, pauses and ends its
 * particles. Make gives each system ten births a second and one-second lives, so the expected
 * counts follow from the frames stepped, at 60 frames a second.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
public:
    testing::World world;
    ParticleSystem* Make(const char* name, bool playOnAwake) {
        GameObject* go = world.Create(name);
        go->SetActive(false);  // so the settings are in place before it wakes
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = playOnAwake;
        ps->main.startLifetime = 1.0f;
        ps->emission.rateOverTime = 10.0f;
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, PlaysOnAwakeEmitsAtItsRateAndPausesAndStops) {
    ParticleSystem* ps = Make("smoke", true);
    EXPECT_TRUE(ps->isPlaying());
    // 0.55 s gives 5.5 births, so five are out. Stopping half-way between two births keeps
    // rounding in the summed frame times from changing the count.
    world.Step(33);  // 0.55 s at ten a second
    EXPECT_EQ(ps->particleCount(), 5);
    world.Step(60);  // past the 1 s lifetime: births and deaths balance
    EXPECT_EQ(ps->particleCount(), 10);

    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    const float t = ps->time();
    world.Step(30);
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_FLOAT_EQ(ps->time(), t);

    ps->Play();
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_FALSE(ps->isStopped()) << "live particles finish their lives";
    // 65 frames are about 1.08 s, longer than the youngest particle can live.
    world.Step(65);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, OneShotEndsAfterItsDurationAndTimeScaleApplies) {
    ParticleSystem* ps = Make("burst", false);
    EXPECT_TRUE(ps->isStopped());
    ps->main.loop = false;
    ps->main.duration = 0.55f;
    ps->Play();
    // 45 frames are 0.75 s: emission ended at 0.55 s with five born, and none has reached its
    // one-second life yet.
    world.Step(45);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "still playing while its particles live";
    // This brings the total to 2.25 s, past the latest possible death at about 1.55 s.
    world.Step(90);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->isPlaying());

    // With time scaled to zero the 30 frames add no particle time, so even a looping system gives
    // birth to nothing.
    Time::set_timeScale(0.0f);
    ps->main.loop = true;
    ps->Play();
    world.Step(30);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, WithChildrenReachesTheSystemsBelow) {
    ParticleSystem* parent = Make("parent", false);
    ParticleSystem* child = Make("child", false);
    child->transform()->SetParent(parent->transform());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // The first argument takes the child in, and clearing leaves no live particles to wait for, so
    // it is stopped without another step.
    parent->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
    // Passing false keeps the call to the parent alone.
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
}

}  // namespace
}  // namespace engine
