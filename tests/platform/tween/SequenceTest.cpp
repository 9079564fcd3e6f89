/*
 * Checks how a sequence places tweens, intervals and callbacks on one timeline and plays them
 * back. The fixture animates plain floats with linear tweens and steps the world in frames of
 * fixed length, so values at a given time can be worked out by hand. Tests build the sequence
 * first and only then advance time, because items must join before they start running. Further
 * tests cover loops, killing, destroyed targets and refused tweens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/World.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace engine {
namespace {

class Sequencing : public ::testing::Test {
protected:
    // One eighth of a second is exact in binary, so sums of frames meet the times in the tests
    // without drift.
    void SetUp() override { world.set_frameTime(0.125); }
    // Adding 0.5 rounds to the nearest whole frame: 0.375 s gives 3.5, cut to 3 frames.
    void Seconds(double s) { world.Step(static_cast<int>(s / world.frameTime() + 0.5)); }
    // Captures v by reference, so the variable must outlive the tween.
    Tween Linear(float& v, float end, float seconds) {
        return Tweens::To([&v] { return v; }, [&v](float n) { v = n; }, end, seconds).SetEase(Ease::Linear);
    }

    testing::World world;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::vector<std::string> calls;
};

TEST_F(Sequencing, ItemsHitTheirValuesAtTheirTimes) {
    int done = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(x, 10.0f, 1.0f))          // 0.5 .. 1.5 after the prepend
        .Join(Linear(y, 5.0f, 0.5f))          // 0.5 .. 1.0
        .AppendInterval(0.5f)                 // to 2.0
        .AppendCallback([&] { calls.push_back("end"); })
        .Insert(0.25f, Linear(z, 4.0f, 0.5f))  // 0.75 .. 1.25
        .InsertCallback(0.5f, [&] { calls.push_back("mid"); })
        .PrependInterval(0.5f);
    s.OnComplete([&] { ++done; });
    // The appended second and the 0.5 interval make 1.5, and the prepended 0.5 shifts it all to
    // 2.0. The inserted tween ends before that and adds nothing.
    EXPECT_FLOAT_EQ(s.Length(), 2.0f);

    struct Row {
        double at;
        float x, y, z;
        size_t calls;
    };
    // At 1.0, x is halfway through 0.5 to 1.5 and reads 5, y has just finished at 5, z is halfway
    // through 0.75 to 1.25 and reads 2, and "mid" has fired because its 0.5 was shifted too. The
    // row at 1.875 is the last frame before "end".
    const Row rows[] = {
        {0.25, 0.0f, 0.0f, 0.0f, 0},  {0.75, 2.5f, 2.5f, 0.0f, 0}, {1.0, 5.0f, 5.0f, 2.0f, 1},
        {1.25, 7.5f, 5.0f, 4.0f, 1},  {1.5, 10.0f, 5.0f, 4.0f, 1}, {1.875, 10.0f, 5.0f, 4.0f, 1},
        {2.0, 10.0f, 5.0f, 4.0f, 2},
    };
    double now = 0.0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.at);
        Seconds(r.at - now);
        now = r.at;
        EXPECT_FLOAT_EQ(x, r.x);
        EXPECT_FLOAT_EQ(y, r.y);
        EXPECT_FLOAT_EQ(z, r.z);
        EXPECT_EQ(calls.size(), r.calls);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"mid", "end"}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequencing, AnAppendedTweenStartsFromWhereTheOneBeforeLeftOff) {
    Sequence s = Sequence::Create();
    // The relative tween reads its start when its turn comes, so it runs from 10 to 14 and is at
    // 12 halfway. A start taken at creation would have been 0.
    s.Append(Linear(x, 10.0f, 1.0f)).Append(Linear(x, 4.0f, 1.0f).SetRelative());
    Seconds(1.5);
    EXPECT_FLOAT_EQ(x, 12.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(x, 14.0f);
}

TEST_F(Sequencing, RestartLoopsReplayItemsAndCallbacksAndYoyoEndsAtTheStart) {
    int starts = 0;
    Sequence restart = Sequence::Create();
    restart.AppendCallback([&] { ++starts; }).Append(Linear(x, 8.0f, 1.0f)).SetLoops(3, LoopType::Restart);
    Sequence yoyo = Sequence::Create();
    // One pass lasts 2 s, the tween and then the interval. The way back meets the interval first,
    // so y stays at 8 until 3.0, is at 4 at 3.5 and reaches 0 at 4.0.
    yoyo.Append(Linear(y, 8.0f, 1.0f)).AppendInterval(1.0f).SetLoops(2, LoopType::Yoyo);
    Seconds(1.5);
    EXPECT_FLOAT_EQ(x, 4.0f);  // second loop, from the start again
    EXPECT_FLOAT_EQ(y, 8.0f);  // inside the interval
    EXPECT_EQ(starts, 2);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(y, 8.0f);  // coming back through the interval
    Seconds(1.0);
    EXPECT_FLOAT_EQ(x, 8.0f);
    EXPECT_FLOAT_EQ(y, 4.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_EQ(starts, 3);
    EXPECT_FALSE(restart.IsActive() || yoyo.IsActive());
}

TEST_F(Sequencing, KilledSequenceOrDestroyedMemberTargetStopsSilently) {
    GameObject* crate = world.Create("crate");
    int memberCalls = 0, later = 0;
    Sequence s = Sequence::Create();
    Tween doomed = Linear(x, 10.0f, 1.0f).SetTarget(crate).OnComplete([&] { ++memberCalls; });
    // Only the member whose target is destroyed stops, at x = 5 and without its OnComplete. Its
    // neighbour runs on to 10, and the callback after both still fires at 1.0.
    s.Append(doomed).Join(Linear(y, 10.0f, 1.0f)).AppendCallback([&] { ++later; });
    Seconds(0.5);
    Object::DestroyImmediate(crate);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FLOAT_EQ(y, 10.0f);
    EXPECT_EQ(memberCalls, 0);
    EXPECT_EQ(later, 1);

    Sequence stopped = Sequence::Create();
    Tween member = Linear(z, 10.0f, 1.0f);
    stopped.Append(member).AppendCallback([&] { ++later; });
    Seconds(0.5);
    stopped.Kill();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(z, 5.0f);
    EXPECT_EQ(later, 1);
    // Killing the sequence also ends the tween it holds.
    EXPECT_FALSE(member.IsActive());
}

TEST_F(Sequencing, RefusesTweensThatAlreadyRunOrBelongElsewhere) {
    Tween running = Linear(x, 1.0f, 1.0f);
    // Lets the tween start, which is what makes it unfit for a sequence.
    Seconds(0.25);
    Sequence a = Sequence::Create(), b = Sequence::Create();
    Tween shared = Linear(y, 1.0f, 1.0f);
    a.Append(running).Append(shared);
    b.Append(shared);
    // One error is for the running tween, the other for shared, which already belongs to a.
    // Refused items add no length, so a has only the 1 s of shared and b stays empty.
    EXPECT_EQ(world.log().Count(LogType::Error), 2u);
    EXPECT_FLOAT_EQ(a.Length(), 1.0f);
    EXPECT_FLOAT_EQ(b.Length(), 0.0f);
}

}  // namespace
}  // namespace engine
