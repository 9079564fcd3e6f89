#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"
#include "platform/tween/Tweens.h"

namespace engine {
namespace {

// Made in its Update of a chosen frame: an Invoke, a routine's wait and a delayed call of the
// same delay, each noting the frame it fires on.
struct Starter : Behaviour {
    float delay = 0.0f;
    int startFrame = 3;
    int invoked = -1, waited = -1, called = -1;
    void Fire() { invoked = Time::frameCount(); }
    Routine Wait() {
        co_await WaitForSeconds(delay);
        waited = Time::frameCount();
    }
    void Update() override {
        if (Time::frameCount() != startFrame) return;
        Invoke("Fire", delay);
        StartCoroutine(Wait());
        Tweens::DelayedCall(delay, [this] { called = Time::frameCount(); }).SetLink(this);
    }
};

TEST(TimerAlignment, InvokeWaitAndDelayedCallMadeTogetherFireTogetherFromTheNextFrame) {
    const struct {
        float delay;
        int frame;  // made on frame 3 of 1/60 s frames
    } cases[] = {{0.0f, 4}, {0.01f, 4}, {1.0f / 60.0f, 4}, {0.05f, 6}, {0.1f, 9}, {0.5f, 33}};
    for (const auto& c : cases) {
        testing::World world;
        world.engine().types().Type<Starter>("Starter").Base<Behaviour>().Method("Fire", &Starter::Fire);
        auto* s = world.Create()->AddComponent<Starter>();
        s->delay = c.delay;
        world.Step(40);
        EXPECT_EQ(s->invoked, c.frame) << "Invoke " << c.delay;
        EXPECT_EQ(s->waited, c.frame) << "WaitForSeconds " << c.delay;
        EXPECT_EQ(s->called, c.frame) << "DelayedCall " << c.delay;
    }
}

struct Keeper : Behaviour {};

// Tweens and delayed calls made with nothing to follow belong to the scene active then; a
// scene that goes takes them along without a call, and a kept object's keep going.
TEST(TimerOwnership, UnlinkedTweensDieWithTheirSceneAndKeptObjectsKeepTheirs) {
    testing::World world;
    SceneGraph& graph = world.engine().graph();
    const int first = graph.activeScene();
    auto* kept = world.Create("Kept")->AddComponent<Keeper>();
    graph.DontDestroyOnLoad(kept);

    int unlinkedCalls = 0, keptCalls = 0, laterCalls = 0;
    float value = 0.0f;
    Tweens::DelayedCall(0.5f, [&] { ++unlinkedCalls; });
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f).OnKill([&] { ++unlinkedCalls; });
    Tweens::DelayedCall(0.5f, [&] { ++keptCalls; }).SetLink(kept);
    world.Step(3);

    const int second = graph.CreateScene("Second");
    graph.SetActiveScene(second);
    graph.UnloadScene(first);
    Tweens::DelayedCall(0.5f, [&] { ++laterCalls; });  // the new scene's own
    const float frozen = value;
    world.Advance(2.0);
    EXPECT_EQ(unlinkedCalls, 0);
    EXPECT_FLOAT_EQ(value, frozen);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(laterCalls, 1);
}

}  // namespace
}  // namespace engine
