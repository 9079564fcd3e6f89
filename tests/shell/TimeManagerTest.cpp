/*
 * Checks how TimeManager combines a requested time scale with a set of locking objects and imposes
 * the result on the engine. A request is remembered while a lock holds the scale at zero and
 * counts again once the last lock is gone. The manager compares the engine's scale with its own
 * each frame and logs a repair when it has to correct it. This is why several tests step the world
 * before reading the engine's value, and why TimeManager::scale() can be ahead of
 * Time::timeScale().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"
#include "shell/TimeManager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Time;

class TimeScale : public ::testing::Test {
protected:
    // Picks the log lines that begin with the manager's repair text; rfind with position 0 is a
    // prefix test. The spelling has to match the logged text exactly, or the list stays empty.
    std::vector<std::string> Repairs() {
        std::vector<std::string> out;
        for (const auto& m : world.log().Messages(engine::LogType::Log))
            if (m.rfind("Fix TimeSale", 0) == 0) out.push_back(m);
        return out;
    }

    engine::testing::World world;
};

TEST_F(TimeScale, RequestedScaleAppliesAtOnceWithoutLocks) {
    TimeManager::set_scale(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.5f);
    world.Step(2);
    EXPECT_TRUE(Repairs().empty());
}

// While locked, a request for 1 is stored but scale() still answers 0. Unlocking changes scale()
// at once, whereas the engine keeps 0 until the next frame's repair. The exact list at the end
// shows that this was the only repair, so freezing itself logs none.
TEST_F(TimeScale, LockHoldsZeroAndTheRequestReturnsTheFrameAfterTheUnlock) {
    GameObject* pause = world.Create("pause");
    TimeManager::FreezeTime(pause);
    world.Step(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);

    TimeManager::set_scale(1.0f);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.0f);
    EXPECT_TRUE(TimeManager::IsTimeFreeze());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);

    TimeManager::UnFreezeTime(pause);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << "the engine follows on the next frame";
    world.Step(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Repairs(), (std::vector<std::string>{"Fix TimeSale :1"}));
}

// Writing to the engine directly does not change the request: 1 is put back to 0.5 on the next
// frame, with one log line.
TEST_F(TimeScale, ScaleSetBehindTheManagersBackIsRepaired) {
    TimeManager::set_scale(0.5f);
    Time::set_timeScale(1.0f);
    world.Step(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(Repairs(), (std::vector<std::string>{"Fix TimeSale :0.5"}));
}

// Locks form a set, not a counter. Two freezes by one object are undone by a single unfreeze.
TEST_F(TimeScale, SameObjectLockedTwiceIsOneEntry) {
    GameObject* pause = world.Create("pause");
    TimeManager::FreezeTime(pause);
    TimeManager::FreezeTime(pause);
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 1);
    TimeManager::UnFreezeTime(pause);
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 0);
    EXPECT_FALSE(TimeManager::IsTimeFreeze());
}

// Recovery takes three frames. In the first the object still exists while the manager runs, so the
// count stays 1. In the second the dead entry is dropped but the engine still has 0. In the third
// the requested 1 is applied.
TEST_F(TimeScale, DestroyedLockIsReleasedOnTheNextFrame) {
    TimeManager::set_scale(1.0f);
    GameObject* dialog = world.Create("dialog");
    TimeManager::FreezeTime(dialog);
    engine::Object::Destroy(dialog);
    world.Step(1);  // the object goes at the end of this frame
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 1);

    world.Step(1);
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    world.Step(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// The limit is inclusive: 0.001 counts as frozen and 0.002 does not. No object holds a lock here,
// so a low request alone is enough.
TEST_F(TimeScale, FrozenAtOrBelowOneThousandth) {
    struct Case {
        float requested;
        bool frozen;
    };
    for (const Case& c : {Case{0.0f, true}, Case{0.001f, true}, Case{0.002f, false}, Case{1.0f, false}}) {
        TimeManager::set_scale(c.requested);
        EXPECT_EQ(TimeManager::IsTimeFreeze(), c.frozen) << c.requested;
    }
}

// A new manager takes the engine's current scale as its request, so creating it does not alter a
// running game's speed. Asking for scale() creates it, while UnSafeInstance only looks, which is
// why the null check comes first.
TEST_F(TimeScale, CreatedOnFirstUseFromTheEngineScaleAndKeptAcrossLoads) {
    Time::set_timeScale(0.25f);
    ASSERT_EQ(TimeManager::UnSafeInstance(), nullptr);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.25f);

    TimeManager* tm = TimeManager::UnSafeInstance();
    ASSERT_NE(tm, nullptr);
    EXPECT_EQ(tm->gameObject()->name(), "TimeManager");
    EXPECT_TRUE(tm->gameObject()->keptAcrossLoads());
    EXPECT_EQ(TimeManager::GetInstance(), tm);
}

TEST_F(TimeScale, SecondManagerInTheSceneDestroysItself) {
    GameObject* a = world.Create("first");
    a->AddComponent<TimeManager>();
    // A Ref turns false once its object is gone, so it can be tested after the step, when a raw
    // pointer would dangle.
    Ref<GameObject> b(world.Create("second"));
    TimeManager* duplicate = b->AddComponent<TimeManager>();

    TimeManager* tm = TimeManager::GetInstance();
    EXPECT_EQ(tm->gameObject(), a);
    // The duplicate is only marked here and goes during the step below, together with its whole
    // GameObject. Its pointer must not be used after that.
    EXPECT_TRUE(duplicate->WillBeDestroyed());
    world.Step(1);
    EXPECT_FALSE(b);
    EXPECT_EQ(TimeManager::GetInstance(), tm);
    EXPECT_TRUE(a->keptAcrossLoads());
}

TEST_F(TimeScale, UnFreezeBeforeAnyUseCreatesNoManager) {
    TimeManager::UnFreezeTime(world.Create("pause"));
    EXPECT_EQ(TimeManager::UnSafeInstance(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<TimeManager>(true), nullptr);
}

// The inner World ends while the manager still holds a lock. The static instance must then read as
// null instead of pointing to a destroyed object.
TEST_F(TimeScale, ManagerOfAnEarlierEngineReadsAsNothing) {
    {
        engine::testing::World earlier;
        TimeManager::FreezeTime(earlier.Create("pause"));
        ASSERT_NE(TimeManager::UnSafeInstance(), nullptr);
    }
    EXPECT_EQ(TimeManager::UnSafeInstance(), nullptr);
    EXPECT_FALSE(TimeManager::IsTimeFreeze()) << "a fresh manager holds no lock of the old one";
}

}  // namespace
}  // namespace game
