/*
 * Drives the general tween API with plain floats, mostly read and written through lambdas, and
 * checks values, callbacks and handle state after a set number of frames. FloatTo makes the tween,
 * Calls counts what it reports, and Seconds or world.Step moves time on. Because frames are
 * simulated, a test can state the exact frame at which something has to happen. Time scale and
 * frame length are shared by the tweens of a test, so tests that need other clocks set them before
 * stepping.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Behaviour.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"
#include "platform/tween/Tweens.h"

namespace engine {
namespace {

// Counts what a tween reports, so a test can tell which callbacks ran.
struct Calls {
    int start = 0, update = 0, complete = 0, kill = 0;
    // The lambdas keep a pointer to this object, so it must stay in place for as long as the tween
    // can still report. The same handle comes back, which allows further chaining.
    Tween& Watch(Tween& t) {
        return t.OnStart([this] { ++start; })
            .OnUpdate([this] { ++update; })
            .OnComplete([this] { ++complete; })
            .OnKill([this] { ++kill; });
    }
};

struct Owner : Behaviour {};

class Tweening : public ::testing::Test {
protected:
    // Eighths of a second add up exactly, so values at a time are exact.
    void SetUp() override { world.set_frameTime(0.125); }
    void Seconds(double s) { world.Step(static_cast<int>(s / world.frameTime() + 0.5)); }
    // Getter and setter hold v by reference, so the variable must outlive the tween's last step.
    // No start value is passed; the tween reads it through the getter.
    Tween FloatTo(float& v, float end, float seconds) {
        return Tweens::To([&v] { return v; }, [&v](float n) { v = n; }, end, seconds);
    }

    testing::World world;
    float x = 0.0f;
};

TEST_F(Tweening, ReachesTheEndOnTimeThroughTheDefaultEase) {
    Calls calls;
    Tween t = FloatTo(x, 8.0f, 1.0f);
    calls.Watch(t);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(x, 6.0f);  // eased out: three quarters of the way at half time
    EXPECT_EQ(calls.start, 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(x, 8.0f);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 1);  // auto-kill
    EXPECT_FALSE(t.IsActive());

    // Sixtieths of a second do not add up exactly; the end still falls on frame 30.
    world.set_frameTime(1.0 / 60.0);
    int done = 0;
    FloatTo(x, 0.0f, 0.5f).OnComplete([&] { ++done; });
    // 0.5 s is 30 frames of a sixtieth, so rounding in the summed time must neither finish the
    // tween at 29 nor push it to 31.
    world.Step(29);
    EXPECT_EQ(done, 0);
    world.Step(1);
    EXPECT_EQ(done, 1);
}

// At 1.25 s the second loop is a quarter through a span of 4. Restart gives 2 + 1 = 3, Yoyo runs
// back to 6 - 1 = 5, and Incremental goes on from 6 to 7. Yoyo ends at its start after an even
// number of loops and at its end after an odd one; three Incremental loops end at 2 + 3 * 4 = 14.
TEST_F(Tweening, LoopsEndWhereTheirTypeSays) {
    struct Case {
        LoopType type;
        int loops;
        float at1_25, end;
    };
    // From 2 to 6 over 1 s, linear.
    const Case cases[] = {
        {LoopType::Restart, 2, 3.0f, 6.0f},
        {LoopType::Yoyo, 2, 5.0f, 2.0f},
        {LoopType::Yoyo, 3, 5.0f, 6.0f},
        {LoopType::Incremental, 3, 7.0f, 14.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        x = 2.0f;
        int done = 0;
        Tween t = FloatTo(x, 6.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++done; });
        Seconds(1.25);
        EXPECT_FLOAT_EQ(x, c.at1_25);
        // The extra half second runs past the last loop, so a value that drifts or a second
        // completion would show up.
        Seconds(c.loops - 1.25 + 0.5);
        EXPECT_FLOAT_EQ(x, c.end);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(Tweening, AnEndlessLoopNeverCompletes) {
    Calls calls;
    Tween t = FloatTo(x, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    calls.Watch(t);
    Seconds(10.0);
    t.Complete();  // an endless tween has no end to jump to
    Seconds(0.25);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(calls.complete, 0);
    // Asking for completion on kill changes nothing for an endless tween: the kill is reported, a
    // completion is not.
    t.Kill(true);
    EXPECT_EQ(calls.complete, 0);
    EXPECT_EQ(calls.kill, 1);
}

TEST_F(Tweening, KillLeavesThePropertyWhereItStoodUnlessAskedToComplete) {
    Calls stopped, finished;
    float y = 0.0f;
    Tween a = FloatTo(x, 10.0f, 1.0f).SetEase(Ease::Linear);
    Tween b = FloatTo(y, 10.0f, 1.0f).SetEase(Ease::Linear);
    stopped.Watch(a);
    finished.Watch(b);
    Seconds(0.5);
    a.Kill();
    b.Kill(true);
    // Another full second passes after the kills. Had the first tween still been running, x would
    // have moved on from 5 to 10.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FLOAT_EQ(y, 10.0f);
    EXPECT_EQ(stopped.complete, 0);
    EXPECT_EQ(stopped.kill, 1);
    EXPECT_EQ(finished.complete, 1);
    EXPECT_EQ(finished.kill, 1);
    a.Kill();  // a dead handle is safe to use
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(stopped.kill, 1);
}

TEST_F(Tweening, CompleteJumpsToTheEndAndCallsOnCompleteOnce) {
    Calls calls;
    x = 1.0f;
    // Each Incremental loop adds the span 3 - 1 = 2, so completing both loops from 1 lands on 5,
    // not on the given end of 3.
    Tween t = FloatTo(x, 3.0f, 1.0f).SetDelay(5.0f).SetLoops(2, LoopType::Incremental).SetAutoKill(false);
    calls.Watch(t);
    Seconds(0.5);
    t.Complete();  // still in its delay: it starts, reading 1 as its start
    EXPECT_FLOAT_EQ(x, 5.0f);
    t.Complete();
    // Delay and loops would take 5 + 2 = 7 s, so by now normal playback would have ended too. The
    // counts show that it adds no second start or completion.
    Seconds(7.0);
    EXPECT_EQ(calls.start, 1);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 0);
    EXPECT_TRUE(t.IsActive());  // kept: no auto-kill
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
}

TEST_F(Tweening, StartAndRelativeBaseAreReadWhenTheDelayEnds) {
    FloatTo(x, 10.0f, 1.0f);
    // Both tweens are created while x is 0. The relative one reads its base after its 1 s delay,
    // when the first has brought x to 10, so it runs from 10 to 15 and stands at 12.5 halfway.
    Tween moreLater = FloatTo(x, 5.0f, 1.0f).SetRelative().SetDelay(1.0f).SetEase(Ease::Linear);
    Seconds(1.5);
    EXPECT_FLOAT_EQ(x, 12.5f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(x, 15.0f);

    x = 3.0f;
    // From turns the direction round: the given 10 becomes the start and the current 3 the end,
    // which puts the middle at 6.5.
    Tween back = FloatTo(x, 10.0f, 1.0f).From().SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(x, 6.5f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(x, 3.0f);
}

TEST_F(Tweening, TheTweenCreatedLastWinsASharedProperty) {
    Tween first = FloatTo(x, 10.0f, 1.0f).SetEase(Ease::Linear);
    Tween second = FloatTo(x, -10.0f, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5);
    // The second starts from what the first wrote in the same frame (1.25).
    EXPECT_FLOAT_EQ(x, 1.25f - 11.25f * 0.5f);
    // The first tween kept its own start and time while it was being overwritten, so at 0.75 s it
    // writes 7.5 as if the second had not existed.
    second.Kill();
    Seconds(0.25);
    EXPECT_FLOAT_EQ(x, 7.5f);
}

// Eight frames of 0.125 s make 1 s, half of the tween, so the unscaled and real clocks reach 5
// while a scale of 0.5 reaches 2.5. One frame of 1 s separates the last two: the capped clock
// advances a third of a second, giving 10 / 6, and the real clock a whole one, giving 5.
TEST_F(Tweening, EachTweenRunsOnItsOwnClock) {
    struct Case {
        UpdateType type;
        float scale;
        double frame;
        int frames;
        float expected;
    };
    // 0 to 10 over 2 s, linear. The frame time is capped at a third of a second, real time is not.
    const Case cases[] = {
        {UpdateType::Normal, 0.0f, 0.125, 8, 0.0f},      {UpdateType::Normal, 0.5f, 0.125, 8, 2.5f},
        {UpdateType::Unscaled, 0.0f, 0.125, 8, 5.0f},    {UpdateType::Real, 0.0f, 0.125, 8, 5.0f},
        {UpdateType::Unscaled, 1.0f, 1.0, 1, 10.0f / 6}, {UpdateType::Real, 1.0f, 1.0, 1, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.frames);
        x = 0.0f;
        // The time scale is static state, so each row sets its own and does not inherit the
        // previous one.
        Time::set_timeScale(c.scale);
        world.set_frameTime(c.frame);
        Tween t = FloatTo(x, 10.0f, 2.0f).SetEase(Ease::Linear).SetUpdate(c.type);
        world.Step(c.frames);
        EXPECT_NEAR(x, c.expected, 1e-5f);
        // These tweens are stopped partway through, and a live one would go on writing x during
        // the next row.
        t.Kill();
    }
}

TEST_F(Tweening, ADestroyedTargetOrOwnerEndsTheTweenWithoutAnyCall) {
    GameObject* target = world.Create("target");
    GameObject* host = world.Create("host");
    Owner* owner = host->AddComponent<Owner>();
    float y = 0.0f;
    Calls byTarget, byOwner;
    Tween a = FloatTo(x, 10.0f, 1.0f).SetTarget(target);
    Tween b = FloatTo(y, 10.0f, 1.0f).SetLink(owner);
    byTarget.Watch(a);
    byOwner.Watch(b);
    Seconds(0.25);
    Object::Destroy(target);          // at the end of this frame
    Object::DestroyImmediate(owner);  // the component alone; its object stays
    world.Step();
    // The baseline is taken after the step because Destroy takes effect at the end of the frame,
    // so the first tween may still write during it.
    const float xAtDeath = x, yAtDeath = y;
    const int updates = byTarget.update;
    Seconds(2.0);
    EXPECT_EQ(x, xAtDeath);
    EXPECT_EQ(y, yAtDeath);
    EXPECT_EQ(byTarget.update, updates);
    EXPECT_EQ(byTarget.complete + byTarget.kill + byOwner.complete + byOwner.kill, 0);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(target));
}

TEST_F(Tweening, SpeedBasedDurationFollowsTheDistanceAtStart) {
    x = 2.0f;
    // With SetSpeedBased the 5 is units per second: a distance of 12 - 2 = 10 takes 2 s. The
    // distance depends on the start value, so the duration is checked once the tween is running.
    Tween t = FloatTo(x, 12.0f, 5.0f).SetSpeedBased().SetEase(Ease::Linear);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
    EXPECT_FLOAT_EQ(x, 7.0f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(x, 12.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweening, PausePlayRewindAndRestart) {
    Calls calls;
    Tween t = FloatTo(x, 8.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    calls.Watch(t);
    // The first half second is delay, so 1 s of world time is halfway through the tween.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(x, 4.0f);
    t.Pause();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(x, 4.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Seconds(0.25);
    EXPECT_FLOAT_EQ(x, 6.0f);

    t.Rewind();  // back to the start value, paused
    EXPECT_FLOAT_EQ(x, 0.0f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(x, 0.0f);
    t.Restart();  // the delay plays again, from the start read the first time
    Seconds(0.5);
    EXPECT_FLOAT_EQ(x, 0.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(x, 4.0f);
    // Rewinding and restarting does not count as a new start, so OnStart has run once in spite of
    // two passes through the delay.
    EXPECT_EQ(calls.start, 1);
    EXPECT_EQ(calls.complete, 0);
}

TEST_F(Tweening, StaticsActOnTweensByTargetAndById) {
    GameObject* panel = world.Create("panel");
    float y = 0.0f, z = 0.0f;
    // The returned handles are dropped on purpose here: a tween keeps running without one and can
    // still be reached by target or id.
    FloatTo(x, 1.0f, 1.0f).SetTarget(panel);
    FloatTo(y, 1.0f, 1.0f).SetId("menu");
    Tween numbered = FloatTo(z, 1.0f, 1.0f).SetId(7);
    Seconds(0.25);
    EXPECT_TRUE(Tweens::IsTweening(panel));
    EXPECT_TRUE(Tweens::IsTweening("menu"));
    EXPECT_TRUE(Tweens::IsTweening(7));
    EXPECT_FALSE(Tweens::IsTweening("7"));  // ids of different kinds never match
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 3);

    // Complete returns how many tweens it affected. The finished tween is then auto-killed, so its
    // id no longer matches.
    EXPECT_EQ(Tweens::Complete("menu"), 1);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FALSE(Tweens::IsTweening("menu"));
    const float xNow = x;
    EXPECT_EQ(Tweens::Kill(panel), 1);
    EXPECT_EQ(Tweens::Kill(panel), 0);
    Seconds(0.25);
    EXPECT_EQ(x, xNow);

    Tweens::PauseAll();
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
    EXPECT_FALSE(numbered.IsPlaying());
    Tweens::PlayAll();
    // The menu and panel tweens are gone by now, so the count is 1, and true makes the remaining
    // one jump to its end.
    EXPECT_EQ(Tweens::KillAll(true), 1);
    EXPECT_FLOAT_EQ(z, 1.0f);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

TEST_F(Tweening, FaultsInCallbacksAndSettersAreLoggedNotThrown) {
    // The value is written before OnComplete runs, so x still arrives at 1 although the callback
    // throws.
    FloatTo(x, 1.0f, 0.25f).OnComplete([] { throw std::runtime_error("no panel"); });
    int writes = 0;
    // The counter goes up before the throw, so it counts attempts. Eight frames follow, and a
    // tween left running after the fault would make more than one.
    Tweens::To([] { return 0.0f; }, [&](float) { ++writes; throw std::runtime_error("gone"); }, 1.0f, 1.0f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_TRUE(world.log().Contains("no panel", LogType::Error));
    EXPECT_TRUE(world.log().Contains("gone", LogType::Error));
    EXPECT_EQ(writes, 1);  // stopped after the first fault
}

TEST_F(Tweening, ADelayedCallFiresOnceOnItsClock) {
    world.set_frameTime(1.0 / 60.0);
    // A scale of zero freezes the ordinary delayed call, while those passed true as the last
    // argument count unscaled time.
    Time::set_timeScale(0.0f);
    int scaled = 0, unscaled = 0, cancelled = 0, orphaned = 0;
    Tweens::DelayedCall(0.5f, [&] { ++scaled; });
    Tweens::DelayedCall(0.5f, [&] { ++unscaled; }, true);
    Tween stop = Tweens::DelayedCall(0.25f, [&] { ++cancelled; }, true);
    Owner* owner = world.Create()->AddComponent<Owner>();
    Tweens::DelayedCall(0.25f, [&] { ++orphaned; }, true).SetLink(owner);
    // Five frames are about 0.08 s, well before the 0.25 s calls are due, so the kill and the
    // destroyed link both come in time.
    world.Step(5);
    stop.Kill();
    Object::Destroy(owner->gameObject());
    world.Step(24);
    EXPECT_EQ(unscaled, 0);
    // This is frame 5 + 24 + 1 = 30, exactly 0.5 s.
    world.Step(1);
    EXPECT_EQ(unscaled, 1);
    world.Step(120);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled + cancelled + orphaned, 0);
    Time::set_timeScale(1.0f);
    // The scaled call gathered no time during the freeze, so it needs the full 30 frames from
    // here.
    world.Step(30);
    EXPECT_EQ(scaled, 1);
}

}  // namespace
}  // namespace engine
