/*
 * Checks how lists of tween groups are staggered, reversed for hiding, replaced by a later request
 * and dropped with their list, and how two button components answer pointer events. The fixture
 * makes tweens on objects of their own and wraps them in groups of one, so a group's state can be
 * read from its single item. Delayed starts run while a test advances the world, so what happens
 * inside a call is checked before the first Advance and what is delayed after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"
#include "platform/ui/RectTransform.h"
#include "ui/GameUiTypes.h"
#include "platform/ui/PointerEventData.h"
#include "shell/TimeManager.h"
#include "ui/effects/ButtonScaleTween.h"
#include "ui/effects/UITBtnTrigger.h"
#include "ui/effects/UITweenList.h"

namespace game::Tessaly::Widget {
namespace {

using engine::Ref;

class TweenListTest : public ::testing::Test {
protected:
    TweenListTest() { RegisterGameUiTypes(world.engine().types()); }

    // The object is switched off last, after the tween is attached, so an inactive item is a fully
    // built tween on a disabled object.
    UITween* Tween(bool active = true) {
        engine::GameObject* go = world.Create("item");
        engine::RectTransform::Ensure(go);
        auto* t = go->AddComponent<UITween>();
        go->SetActive(active);
        return t;
    }
    UITweenList::TweenElement Group(float delay, bool active = true) {
        UITweenList::TweenElement e;
        e.delayTime = delay;
        e.items.emplace_back(Tween(active));
        return e;
    }
    // Records when each group starts, in seconds of real time after the call.
    std::vector<float> Starts(const std::vector<UITweenList::TweenElement>& groups, float interval, bool ignoreInactive,
                              float* total) {
        std::vector<float> starts;
        const float t0 = engine::Time::unscaledTime();
        // Stands in for the real show or hide: it ignores the items and the flag and notes the
        // time, so the schedule is tested without any tween running.
        auto record = [&starts, t0](const UITweenList::Items&, bool) {
            starts.push_back(engine::Time::unscaledTime() - t0);
        };
        *total = UITweenList::StartTweens(record, groups, interval, ignoreInactive, true);
        // Two seconds outlast the longest schedule in the cases, 1.4 s, so the pending callbacks
        // run while the vector they refer to still exists.
        world.Advance(2.0);
        return starts;
    }
    engine::testing::World world;
};

TEST_F(TweenListTest, GroupsStartStaggeredByIntervalAndTheirOwnDelays) {
    struct Case {
        std::vector<bool> active;
        bool ignoreInactive;
        float interval;
        std::vector<float> starts;
        float total;
    };
    // Own delays are 0, 0.5 and 0. With an interval of 0.3 the second group starts at 0 + 0.3 +
    // 0.5 = 0.8, the third at 0.8 + 0.3 = 1.1, and the total adds one more interval: 1.4. Skipping
    // the second group drops its 0.5 delay too, giving 0 and 0.3 with a total of 0.6.
    const std::vector<Case> cases = {
        {{true, true, true}, true, 0.3f, {0.0f, 0.8f, 1.1f}, 1.4f},
        {{true, false, true}, true, 0.3f, {0.0f, 0.3f}, 0.6f},      // the idle group neither plays nor counts
        {{true, false, true}, false, 0.3f, {0.0f, 0.8f, 1.1f}, 1.4f},
        {{true, true, true}, true, -1.0f, {0.0f, 0.5f, 0.5f}, 0.5f},  // a negative interval is none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "interval " << c.interval << " ignoreInactive " << c.ignoreInactive);
        std::vector<UITweenList::TweenElement> groups = {Group(0.0f, c.active[0]), Group(0.5f, c.active[1]),
                                                         Group(0.0f, c.active[2])};
        float total = 0.0f;
        std::vector<float> starts = Starts(groups, c.interval, c.ignoreInactive, &total);
        EXPECT_FLOAT_EQ(total, c.total);
        // Stops here on a wrong count, because the loop below indexes both vectors with one
        // counter.
        ASSERT_EQ(starts.size(), c.starts.size());
        // A delayed start is noticed on a frame, so it may be off by one frame of 1/60 s. The
        // returned total is computed, not measured, and is compared without that slack.
        for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], c.starts[i], 1.0f / 60.0f + 1e-4f) << i;
        EXPECT_FLOAT_EQ(starts.front(), 0.0f);  // the first group starts inside the call
    }
}

TEST_F(TweenListTest, HidingGoesLastGroupFirst) {
    auto* list = world.Create("list")->AddComponent<UITweenList>();
    list->elementList = {Group(0.0f), Group(0.0f)};
    list->hideInterval = 0.3f;
    // Two groups at 0.3 s apart give 2 * 0.3 = 0.6. The last group starts hiding inside this call,
    // and the first follows 0.3 s later.
    EXPECT_FLOAT_EQ(list->HideTweens(), 0.6f);
    EXPECT_TRUE(list->elementList[1].items[0]->isHide);
    EXPECT_FALSE(list->elementList[0].items[0]->isHide);
    world.Advance(0.35);
    EXPECT_TRUE(list->elementList[0].items[0]->isHide);
}

TEST_F(TweenListTest, TheLastDelayedRequestWinsAndDiesWithTheList) {
    auto* list = world.Create("list")->AddComponent<UITweenList>();
    list->elementList = {Group(0.0f)};
    // Kept as a raw pointer because elementList is replaced further down, while the item lives on
    // its own object in the world.
    UITween* item = list->elementList[0].items[0].get();
    list->ShowTweens(0.5f);
    // Replaces the pending show. The checks fall at 0.15 s (nothing yet), 0.25 s (the hide has
    // run) and 0.75 s, by which time the show due at 0.5 s would have fired had it survived.
    list->HideTweens(0.2f);
    world.Advance(0.15);
    EXPECT_FALSE(item->isHide);
    world.Advance(0.1);
    EXPECT_TRUE(item->isHide);
    world.Advance(0.5);
    EXPECT_FALSE(item->isShow);

    // A list destroyed with starts pending drops them.
    list->elementList = {Group(0.0f), Group(0.0f)};
    // The second group is watched because its start is still waiting when the list is destroyed.
    // Its tween is on a separate object, so it can be read afterwards.
    UITween* late = list->elementList[1].items[0].get();
    list->ShowTweens();
    engine::Object::DestroyImmediate(list->gameObject());
    world.Advance(0.5);
    EXPECT_FALSE(late->isShow);
}

// Press feedback runs on real time, so it answers in a paused game too: the button grows to
// its target while held and shrinks back when released or when the finger slides off it.
TEST_F(TweenListTest, APressedButtonGrowsAndShrinksBackOnReleaseOrExit) {
    engine::GameObject* go = world.Create("button");
    engine::RectTransform::Ensure(go);
    auto* press = go->AddComponent<ButtonScaleTween>();
    TimeManager::set_scale(0.0f);
    engine::PointerEventData event;
    using Handler = void (ButtonScaleTween::*)(engine::PointerEventData&);
    // The casts give both handlers one pointer type so that they fit in a single list. The second
    // pass relies on the first having brought the scale back to 1.
    for (Handler release : {static_cast<Handler>(&ButtonScaleTween::OnPointerUp),
                            static_cast<Handler>(&ButtonScaleTween::OnPointerExit)}) {
        press->OnPointerDown(event);
        // Sampled part way through the growth, so the scale has to lie strictly between 1 and 1.1.
        // A jump straight to the target would fail.
        world.Advance(0.1);
        const float growing = go->transform()->localScale().x;
        EXPECT_GT(growing, 1.0f);
        EXPECT_LT(growing, 1.1f);
        world.Advance(0.25);
        EXPECT_NEAR(go->transform()->localScale().x, 1.1f, 1e-4f);
        (press->*release)(event);
        world.Advance(0.35);
        EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-4f);
    }
}

TEST_F(TweenListTest, ATriggerActsOnlyOnItsOwnPointerEvent) {
    UITween* a = Tween();
    a->tweenName = "a";
    UITween* b = Tween();
    b->tweenName = "b";
    world.Step();
    auto* trigger = world.Create("button")->AddComponent<UITBtnTrigger>();
    trigger->type = UITweenButtonEventType::OnUp;
    trigger->ids = {"a", "", "b"};
    engine::PointerEventData event;
    // The trigger is set to OnUp, so a press and a click must leave both tweens alone.
    trigger->OnPointerDown(event);
    trigger->OnPointerClick(event);
    EXPECT_FALSE(a->isShow || b->isShow);
    trigger->OnPointerUp(event);
    EXPECT_TRUE(a->isShow && b->isShow);
    // The same pointer event now hides instead of shows; the ids are unchanged.
    trigger->useShow = false;
    trigger->OnPointerUp(event);
    EXPECT_TRUE(a->isHide && b->isHide);
}

}  // namespace
}  // namespace game::Tessaly::Widget
