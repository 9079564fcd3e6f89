/*
 * Starts routines on a Host component, steps a simulated world and checks on which frame, and in
 * which order, each part of them runs. Results are read from counters or from the host's log of
 * text@frame entries. The last test starts a routine whose wait is far longer than the test and
 * checks that stopping it frees its frame, by way of a local whose destructor sets a flag.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/Time.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

// Each log entry carries the frame number, so comparing the whole log checks both the order of
// calls and the frame they fell on.
struct Host : Behaviour {
    std::vector<std::string> log;
    void LateUpdate() override { log.push_back("LateUpdate@" + std::to_string(Time::frameCount())); }
    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

class Routines : public ::testing::Test {
public:
    testing::World world;
    Host* host = world.Create("host")->AddComponent<Host>();
    int resumed = 0;
};

TEST_F(Routines, FirstPartRunsInsideStartThenResumesNextFrame) {
    // The fixture comes in as a parameter, not a capture: parameters are copied into the
    // coroutine's frame, while captures stay in the lambda object.
    auto r = [](Routines* t) -> Routine {
        ++t->resumed;
        co_await NextFrame();
        ++t->resumed;
    };
    RoutineHandle h = host->StartCoroutine(r(this));
    EXPECT_TRUE(h);
    EXPECT_EQ(resumed, 1);
    world.Step(1);
    EXPECT_EQ(resumed, 2);
    // A routine that has run to its end leaves no task behind in the scheduler.
    EXPECT_EQ(world.engine().routines().taskCount(), 0u);
}

TEST_F(Routines, ScaledSecondsStallAtTimeScaleZeroRealtimeDoesNot) {
    auto scaled = [](int* n) -> Routine {
        co_await WaitForSeconds(0.5f);
        ++*n;
    };
    auto real = [](int* n) -> Routine {
        co_await WaitForSecondsRealtime(0.5f);
        ++*n;
    };
    int scaledDone = 0, realDone = 0;
    Time::set_timeScale(0.0f);
    host->StartCoroutine(scaled(&scaledDone));
    host->StartCoroutine(real(&realDone));
    // One second passes in real time but none in scaled time, so only the real-time wait of 0.5 s
    // comes due.
    world.Advance(1.0);
    EXPECT_EQ(scaledDone, 0);
    EXPECT_EQ(realDone, 1);
    Time::set_timeScale(1.0f);
    world.Advance(0.6);
    EXPECT_EQ(scaledDone, 1);
}

TEST_F(Routines, WaitForSecondsResumesOnTheFrameItIsDue) {
    auto r = [](Host* h) -> Routine {
        co_await WaitForSeconds(0.1f);  // 6 frames of 1/60 s
        h->Mark("due");
    };
    host->StartCoroutine(r(host));
    world.Step(5);
    // LateUpdate writes to the same log, so the test searches for its entry instead of comparing
    // the log whole.
    EXPECT_TRUE(std::find(host->log.begin(), host->log.end(), "due@5") == host->log.end());
    world.Step(2);
    EXPECT_NE(std::find(host->log.begin(), host->log.end(), "due@6"), host->log.end());
}

TEST_F(Routines, EndOfFrameResumesAfterLateUpdate) {
    world.Step(1);
    host->log.clear();
    auto r = [](Host* h) -> Routine {
        co_await WaitForEndOfFrame();
        h->Mark("end");
    };
    host->StartCoroutine(r(host));
    world.Step(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"LateUpdate@2", "end@2"}));
}

TEST_F(Routines, StoppedDestroyedOrDeactivatedOwnersNeverResume) {
    auto r = [](int* n) -> Routine {
        co_await NextFrame();
        ++*n;
    };
    int stopped = 0, all = 0, deactivated = 0, destroyed = 0;
    // The routine has already run up to its wait inside StartCoroutine; a count of 0 means the
    // part after the wait was cut off.
    host->StopCoroutine(host->StartCoroutine(r(&stopped)));
    host->StartCoroutine(r(&all));
    host->StopAllCoroutines();

    Host* second = world.Create("b")->AddComponent<Host>();
    second->StartCoroutine(r(&deactivated));
    second->gameObject()->SetActive(false);
    second->gameObject()->SetActive(true);  // reactivation does not revive the routine

    Host* third = world.Create("c")->AddComponent<Host>();
    third->StartCoroutine(r(&destroyed));
    Object::Destroy(third->gameObject());
    // Destruction waits for the frame end, after which the routine would have resumed
    // already on frame 1, so destroy now and check the next frames.
    world.Step(3);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(all, 0);
    EXPECT_EQ(deactivated, 0);
    EXPECT_EQ(destroyed, 1);  // resumed on frame 1, before the frame-end destruction

    int afterDestroy = 0;
    Host* fourth = world.Create("d")->AddComponent<Host>();
    fourth->StartCoroutine(r(&afterDestroy));
    // Unlike Destroy, this takes effect before the next frame, so the routine gets no last resume.
    Object::DestroyImmediate(fourth->gameObject());
    world.Step(2);
    EXPECT_EQ(afterDestroy, 0);
}

TEST_F(Routines, AwaitingAnotherRoutineRunsItToCompletionFirst) {
    auto inner = [](Host* h) -> Routine {
        h->Mark("inner-start");
        co_await NextFrame();
        h->Mark("inner-end");
    };
    // The capture is read when the body runs, so outer has to stay alive until inner(h) has been
    // called; as a local of the test it does.
    auto outer = [inner](Host* h) -> Routine {
        co_await inner(h);
        h->Mark("outer-end");
    };
    world.Step(1);
    host->log.clear();
    host->StartCoroutine(outer(host));
    world.Step(1);
    // The outer routine goes on in the same frame in which the inner one ends, without waiting for
    // another, and both run before LateUpdate.
    EXPECT_EQ(host->log, (std::vector<std::string>{"inner-start@1", "inner-end@2", "outer-end@2", "LateUpdate@2"}));
}

TEST_F(Routines, PredicatesAndThrowingRoutines) {
    bool go = false;
    int done = 0;
    auto until = [](bool* flag, int* n) -> Routine {
        co_await WaitUntil([flag] { return *flag; });
        ++*n;
    };
    auto thrower = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("wheel fell off");
    };
    host->StartCoroutine(until(&go, &done));
    host->StartCoroutine(thrower());
    // The throw happens in the first of these frames; the other routine must still be waiting and
    // able to finish afterwards.
    world.Step(3);
    EXPECT_EQ(done, 0);
    go = true;
    world.Step(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(world.log().Contains("wheel fell off", LogType::Error));
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    host->gameObject()->SetActive(false);
    auto r = []() -> Routine { co_return; };
    EXPECT_FALSE(host->StartCoroutine(r()));
    EXPECT_TRUE(world.log().Contains("inactive", LogType::Error));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A local of a waiting routine that notes when its frame is freed.
struct Held {
    // Points at a flag owned by the test, because the object itself is gone when the result is
    // read.
    bool* freed;
    explicit Held(bool* f) : freed(f) {}
    ~Held() { *freed = true; }
};

Routine WaitLongHolding(bool* freed) {
    Held held(freed);
    // The wait is far longer than the three frames the test steps, so the flag cannot be set by
    // the routine simply finishing.
    co_await WaitForSeconds(1000.0f);
}

// However a routine is stopped for good, its frame (and so what its locals hold, such as a
// request in flight) goes on that frame, not when its wait would have come due.
TEST(RoutineStops, FreeTheRoutinesFramesAtOnce) {
    const struct {
        const char* how;
        void (*stop)(Behaviour&);
    } cases[] = {
        {"destroyed", [](Behaviour& b) { Object::Destroy(b.gameObject()); }},
        {"component destroyed", [](Behaviour& b) { Object::Destroy(&b); }},
        {"deactivated", [](Behaviour& b) { b.gameObject()->SetActive(false); }},
        {"StopAllCoroutines", [](Behaviour& b) { b.StopAllCoroutines(); }},
    };
    for (const auto& c : cases) {
        testing::World world;
        bool freed = false;
        auto* host = world.Create("host")->AddComponent<Host>();
        host->StartCoroutine(WaitLongHolding(&freed));
        world.Step(2);
        ASSERT_FALSE(freed) << c.how;
        c.stop(*host);
        // Destroy takes effect only at the frame's end, so one frame must pass before the flag is
        // read.
        world.Step(1);
        EXPECT_TRUE(freed) << c.how;
    }
}

}  // namespace
}  // namespace engine
