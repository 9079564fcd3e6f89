/*
 * Pins down the life of a single tween component: where it starts, which clock it follows, what
 * runs at completion and in which order, and what a snap or a destroy does to a tween in flight.
 * It also covers the static by-name calls, which walk totalTweenList, a shared list that
 * components leave when their object becomes inactive. Tests that let a half-second tween finish
 * advance 0.6 s and then read the flags and the animated property. Values set right inside a call
 * are checked before time moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/GameUiTypes.h"
#include "ui/UITween.h"

namespace game::Tessaly::Widget {
namespace {

using engine::Vector3;
using Type = UITween::UITweenType;

// Counts the messages the tween sends to its own object.
struct MessageCounter : engine::Behaviour {
    int shown = 0;
    int hidden = 0;
    // Called by name through the registration in the fixture, so the method name and the
    // registered string belong together.
    void OMNAUIShow() { ++shown; }
    void OMNAUIHide() { ++hidden; }
};

class UITweenTest : public ::testing::Test {
protected:
    // Runs before a test adds components, so both the game's types and the counter are known to
    // this world's registry.
    UITweenTest() {
        RegisterGameUiTypes(world.engine().types());
        world.engine().types().Type<MessageCounter>("MessageCounter")
            .Base<engine::Behaviour>()
            .Method("OMNAUIShow", &MessageCounter::OMNAUIShow)
            .Method("OMNAUIHide", &MessageCounter::OMNAUIHide);
    }

    // A scale tween 0 -> 1 -> 0.5 over 0.5 s each way, on a UI object of its own.
    UITween* MakeScaleTween(const std::string& name, engine::GameObject* go = nullptr) {
        // Passing an object puts the tween on it, and the name then serves as the tween name
        // alone.
        if (!go) go = world.Create(name);
        engine::RectTransform::Ensure(go);
        auto* t = go->AddComponent<UITween>();
        t->tweenType = Type::uiScale;
        t->tweenName = name;
        // Start, target and hide scales all differ (0, 1 and 0.5), so a final scale tells which of
        // them the tween went to.
        t->showStartScale = Vector3::zero();
        t->showTargetScale = Vector3::one();
        t->hideScale = Vector3{0.5f, 0.5f, 0.5f};
        return t;
    }

    engine::testing::World world;
};

TEST_F(UITweenTest, ShowJumpsToTheStartAndReachesTheTargetOnRealTimeWhileTheGameIsPaused) {
    UITween* t = MakeScaleTween("pop");
    auto* counter = t->gameObject()->AddComponent<MessageCounter>();
    // Stops game time. The tween below still finishes because ignoreTimeScale is left at its
    // default; the paused-show test turns it off.
    engine::Time::set_timeScale(0.0f);

    t->Show();
    // Read before any frame has run, so the jump to the start value must happen inside Show
    // itself.
    EXPECT_EQ(t->transform()->localScale(), Vector3::zero());
    EXPECT_TRUE(t->isTweening);
    EXPECT_TRUE(t->isShow);
    EXPECT_FALSE(t->isHide);

    world.Advance(0.6);
    // Compared exactly: a finished tween has to land on its target, not close to it.
    EXPECT_EQ(t->transform()->localScale(), Vector3::one());
    EXPECT_FALSE(t->isTweening);
    EXPECT_EQ(counter->shown, 1);

    t->Hide();  // jumps to the target first, then heads for the hide value
    world.Advance(0.6);
    EXPECT_EQ(t->transform()->localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(counter->hidden, 1);
}

TEST_F(UITweenTest, CompletionRunsCallbackThenEventThenStateThenRootThenChain) {
    UITween* t = MakeScaleTween("first");
    engine::GameObject* root = world.Create("root");
    t->rootTarget = root;
    // With true, the root would stay active and nothing could be seen of this step.
    t->showActive = false;  // so the root activity step is visible
    t->useTweenOverCall = true;
    t->ShowOverNextIDToPlayer = "second";
    // Created after its name was given to the first tween, which works because the name is looked
    // up when the first tween completes.
    UITween* next = MakeScaleTween("second");

    std::vector<std::string> order;
    t->Show();
    // Set after Show, on a tween that is already running, and still honoured when it completes.
    t->OverCallBack = [&] {
        // The flag is still set at this point: isTweening drops after both the callback and the
        // event have run.
        order.push_back(std::string("callback tweening=") + (t->isTweening ? "1" : "0"));
        // A callback set while the callback runs is cleared with it.
        t->OverCallBack = [&] { order.push_back("second callback"); };
    };
    t->TweenOverEvent.AddListener([&] {
        // Takes a snapshot of what has not happened yet. The root is still active and the next
        // tween has not been shown, which places the event before both steps.
        order.push_back(std::string("event tweening=") + (t->isTweening ? "1" : "0") +
                        " root=" + (root->activeSelf() ? "1" : "0") + " chained=" + (next->isShow ? "1" : "0"));
    });

    world.Advance(0.6);
    // Comparing the whole list also proves that the "second callback" set during the first one did
    // not run.
    EXPECT_EQ(order, (std::vector<std::string>{"callback tweening=1", "event tweening=1 root=1 chained=0"}));
    EXPECT_FALSE(t->OverCallBack);
    EXPECT_FALSE(t->isTweening);
    EXPECT_FALSE(root->activeSelf()) << "root activity follows showActive after a show";
    EXPECT_TRUE(next->isShow && next->isTweening) << "the chained name is shown at completion";
}

// The start event keeps real time even when the game is paused and the tween itself waits
// on game time.
TEST_F(UITweenTest, TheStartEventFollowsRealTimeWhileAScaledShowWaits) {
    UITween* t = MakeScaleTween("pause");
    t->showDelayTime = 1.0f;
    // Moves the tween itself onto game time, which is then stopped, so just the work tied to real
    // time can progress.
    t->ignoreTimeScale = false;
    auto* counter = t->gameObject()->AddComponent<MessageCounter>();
    int started = 0;
    t->TweenStartEvent.AddListener([&] { ++started; });
    engine::Time::set_timeScale(0.0f);

    t->Show();
    // 0.9 s is short of the 1 s delay and the next 0.2 s passes it, so the event is caught between
    // 0.9 and 1.1 s of real time.
    world.Advance(0.9);
    EXPECT_EQ(started, 0);
    world.Advance(0.2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(counter->shown, 0) << "the message waits on game time";
    world.Advance(2.0);
    // The start scale was applied by Show although the delay has not run out in game time.
    EXPECT_EQ(t->transform()->localScale(), Vector3::zero()) << "and so does the tween";
    EXPECT_TRUE(t->isTweening);
    EXPECT_EQ(started, 1);
}

TEST_F(UITweenTest, RelativeAndNoJumpTweensStartFromWhereThePropertyIs) {
    UITween* t = MakeScaleTween("moved");
    t->transform()->set_localScale(Vector3{2, 2, 2});
    // The target is now an offset: from a scale of 2, a target of 1 ends at 2 + 1 = 3. The start
    // value of 0 is not used.
    t->isRelated = true;
    t->Show();  // relative: by the target value from here, no jump
    EXPECT_EQ(t->transform()->localScale(), (Vector3{2, 2, 2}));
    world.Advance(0.6);
    EXPECT_EQ(t->transform()->localScale(), (Vector3{3, 3, 3}));

    // Switched back so that the hide value counts as absolute; the scale must end at 0.5 and not
    // at 4 + 0.5.
    t->isRelated = false;
    t->isHideFromTarget = false;
    t->transform()->set_localScale(Vector3{4, 4, 4});
    t->Hide();
    // With the jump, the scale would read 1 here, the show target.
    EXPECT_EQ(t->transform()->localScale(), (Vector3{4, 4, 4})) << "no jump to the target first";
    world.Advance(0.6);
    EXPECT_EQ(t->transform()->localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(UITweenTest, AnEndlessShowNeverCompletes) {
    UITween* t = MakeScaleTween("spin");
    // A count of -1 loops without end. The 3 s below cover six loops of 0.5 s, so a completion
    // raised at the end of a loop would be caught.
    t->showLoopTime = -1;
    bool completed = false;
    t->Show();
    t->OverCallBack = [&] { completed = true; };
    world.Advance(3.0);
    EXPECT_TRUE(t->isTweening);
    EXPECT_FALSE(completed);
}

TEST_F(UITweenTest, ByNameStateTestSkipsOnlyComponentsAlreadyInTheAskedState) {
    struct Case {
        bool show;
        bool ingorePreState;
        bool expectReplay;
    };
    // Show and hide are each tried with and without the state test. A replay is expected just
    // where the state is ignored.
    const Case cases[] = {{true, false, false}, {true, true, true}, {false, false, false}, {false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.show ? "show" : "hide") + (c.ingorePreState ? " ignoring state" : ""));
        // Two components share the name: one is put into the asked state beforehand and the other
        // is left fresh, so a single call must treat them differently.
        UITween* done = MakeScaleTween("named");
        UITween* other = MakeScaleTween("named");
        // SetTarget leaves the tween counted as shown at scale 1, SetHide as hidden at 0.5.
        // Neither leaves a tween running.
        if (c.show) done->SetTarget();  // counted as shown, long since complete
        else done->SetHide();
        const Vector3 rest = done->transform()->localScale();

        if (c.show) UITween::ShowTween("named", c.ingorePreState);
        else UITween::HideTween("named", c.ingorePreState);

        EXPECT_EQ(done->isTweening, c.expectReplay);
        EXPECT_TRUE(other->isTweening) << "a component in the other state always plays";
        // A show replay restarts from scale 0 and a hide replay from the show target, 1. A skipped
        // component keeps the scale it had before the call.
        if (c.expectReplay)
            EXPECT_EQ(done->transform()->localScale(), c.show ? Vector3::zero() : Vector3::one())
                << "a replay jumps back to its start";
        else
            EXPECT_EQ(done->transform()->localScale(), rest);
        // Removed at the end of the pass, so the next case's call by the same name meets its own
        // pair and no leftovers.
        engine::Object::DestroyImmediate(done->gameObject());
        engine::Object::DestroyImmediate(other->gameObject());
    }
}

TEST_F(UITweenTest, SetShowCountsAsHiddenForTheStateTests) {
    UITween* t = MakeScaleTween("snap");
    // Unlike SetTarget, this leaves the component in the hidden state, so a hide by name passes
    // over it and a show by name plays.
    t->SetShow();
    UITween::HideTween("snap", false);
    EXPECT_FALSE(t->isTweening) << "already hidden: skipped";
    UITween::ShowTween("snap", false);
    EXPECT_TRUE(t->isTweening);
}

TEST_F(UITweenTest, KindsWithoutTheirPieceStartNoTweenButStillSetFlagsAndMessages) {
    // The object has neither a canvas group nor an image, so the first two kinds have nothing to
    // write to. The cast value is expected to behave in the same way.
    for (Type kind : {Type::CanvasGroupAlpha, Type::FillAmount, static_cast<Type>(9)}) {
        SCOPED_TRACE(static_cast<int>(kind));
        engine::GameObject* go = world.Create("bare");
        auto* counter = go->AddComponent<MessageCounter>();
        auto* t = go->AddComponent<UITween>();
        t->tweenType = kind;
        t->showTargetAlpha = 1.0f;
        t->showTargetFillAmont = 1.0f;

        t->Show();
        // Show returns without creating a tween, so isTweening must not be left set: no completion
        // would come to clear it.
        EXPECT_FALSE(t->waitForDestroyTweener.IsActive());
        EXPECT_FALSE(t->isTweening) << "keeps its value";
        EXPECT_TRUE(t->isShow);
        // The message is sent later than the call, so frames have to run before it can be counted.
        world.Step(2);
        EXPECT_EQ(counter->shown, 1) << "the delayed message still goes out";
        EXPECT_EQ(go->GetComponent<engine::CanvasGroup>(), nullptr) << "no group is added by a show";
    }
    EXPECT_EQ(world.log().Count(engine::LogType::Error), 0u);
}

TEST_F(UITweenTest, AlphaAndFillTweenTheirPieceWhenItIsThere) {
    engine::GameObject* go = world.Create("faded");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    // Two tweens of different kinds sit on one object, and each must change its own property and
    // leave the other's alone.
    auto* alpha = go->AddComponent<UITween>();
    alpha->tweenType = Type::CanvasGroupAlpha;
    alpha->showTargetAlpha = 0.25f;
    auto* image = go->AddComponent<engine::Image>();
    auto* fill = go->AddComponent<UITween>();
    fill->tweenType = Type::FillAmount;
    fill->startFillAmont = 1.0f;
    fill->showTargetFillAmont = 0.5f;

    alpha->Show();
    fill->Show();
    // The start alpha is not set above, so this relies on its default of 0, while the fill starts
    // from the 1 it was given.
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    world.Advance(0.6);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
}

TEST_F(UITweenTest, SnapKillsTheRunningTweenWithoutCompletingIt) {
    UITween* t = MakeScaleTween("snap");
    bool completed = false;
    t->Show();
    t->OverCallBack = [&] { completed = true; };
    // Stops at 0.2 s of a 0.5 s show, so the snap hits a tween in flight.
    world.Advance(0.2);

    t->SetHide();
    // Runs to 0.8 s, past the point where the show would have ended. A tween that survived the
    // snap would have fired the callback and pulled the scale to 1.
    world.Advance(0.6);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t->isTweening);
    EXPECT_EQ(t->transform()->localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(UITweenTest, NullComponentFormsLogTheErrorLine) {
    // The cast picks the overload that takes a component; a plain nullptr would not say which form
    // is meant.
    UITween::ShowTween(static_cast<UITween*>(nullptr), true);
    UITween::SetTweenHide(static_cast<UITween*>(nullptr));
    EXPECT_EQ(world.log().Count(engine::LogType::Error), 2u);
    EXPECT_TRUE(world.log().Contains("Target Item is null. --> ", engine::LogType::Error));
}

TEST_F(UITweenTest, WalkByNameSurvivesAComponentLeavingMidWalk) {
    // The first component's snap deactivates its own object, which drops it from the registry
    // while the walk is on it.
    UITween* a = MakeScaleTween("row");
    // With its own object as root, the hide of this component switches that object off, which
    // takes it out of the list.
    a->rootTarget = a->gameObject();
    UITween* b = MakeScaleTween("row");
    UITween* c = MakeScaleTween("row");
    // The list is static, so this also confirms that no component from elsewhere takes part in the
    // walk.
    ASSERT_EQ(UITween::totalTweenList.size(), 3u);

    UITween::SetTweenHide("row");
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(b->isHide) << "the next component is not skipped";
    EXPECT_TRUE(c->isHide);
    // The other two have no root target, so hiding them leaves their objects active and listed.
    EXPECT_EQ(UITween::totalTweenList.size(), 2u);
}

TEST_F(UITweenTest, ByNameShowReachesAComponentItsRootTargetBroughtIn) {
    engine::GameObject* panel = world.Create("panel");
    UITween* opener = MakeScaleTween("open");
    opener->rootTarget = panel;
    // Lives on the panel that the opener switches on, and shares the opener's name.
    UITween* inside = MakeScaleTween("open", panel);
    panel->SetActive(false);
    // Deactivating the panel took the inner tween off the list, so the walk below starts with the
    // opener alone.
    ASSERT_EQ(UITween::totalTweenList.size(), 1u);

    // Showing the opener activates the panel, which brings the inner tween back while the call is
    // under way. The call has to reach it as well.
    UITween::ShowTween("open", false);
    EXPECT_TRUE(inside->isShow && inside->isTweening);
}

TEST_F(UITweenTest, GetIsTweeningLooksAtRegisteredComponentsOfTheName) {
    UITween* t = MakeScaleTween("busy");
    EXPECT_FALSE(UITween::GetIsTweening("busy"));
    t->Show();
    EXPECT_TRUE(UITween::GetIsTweening("busy"));
    EXPECT_FALSE(UITween::GetIsTweening(""));
    t->gameObject()->SetActive(false);
    EXPECT_FALSE(UITween::GetIsTweening("busy")) << "an inactive component is out of the registry";
}

TEST_F(UITweenTest, TemplateCopyMapsTheRootToTheCopysOwnObjectAndCarriesTheBoundEventCalls) {
    UITween* source = MakeScaleTween("tpl");
    // A root that points at the source's own object has a special meaning for the copy: it becomes
    // the copy's own object, not a reference back to the source.
    source->rootTarget = source->gameObject();
    source->showTime = 2.0f;
    source->isHideFromTarget = false;
    UITween* copy = MakeScaleTween("copy");

    UITween::ConfigureFromTemplateTween(copy, source);
    EXPECT_EQ(copy->rootTarget.get(), copy->gameObject());
    EXPECT_EQ(copy->tweenName, "tpl");
    EXPECT_EQ(copy->showTime, 2.0f);
    EXPECT_TRUE(copy->isHideFromTarget) << "not copied";
    engine::PersistentCall call;
    call.target = source;
    call.method = "SetHide";
    source->TweenOverEvent.calls.push_back(call);
    // The first configure ran while the source had no bound calls. This repeat must bring over the
    // call added since, and exactly one of it.
    UITween::ConfigureFromTemplateTween(copy, source);
    ASSERT_EQ(copy->TweenOverEvent.calls.size(), 1u);
    EXPECT_EQ(copy->TweenOverEvent.calls[0].method, "SetHide");

    engine::GameObject* elsewhere = world.Create("elsewhere");
    source->rootTarget = elsewhere;
    UITween::ConfigureFromTemplateTween(copy, source);
    // A root outside the source is kept as it is, so the copy and the source then act on the same
    // object.
    EXPECT_EQ(copy->rootTarget.get(), elsewhere);
}

TEST_F(UITweenTest, GradientKindFollowsItsGradientAndDiesWithItsComponent) {
    engine::GameObject* go = world.Create("glow");
    auto* graphic = go->AddComponent<engine::Image>();
    auto* t = go->AddComponent<UITween>();
    t->tweenType = Type::uiColorGradient;
    // Red at 0 and blue at 1, so the colour of the image tells which end of the gradient has been
    // applied.
    t->colorGradient.SetKeys({{engine::Color(1, 0, 0), 0.0f}, {engine::Color(0, 0, 1), 1.0f}}, {{1.0f, 0.0f}});
    t->showTargetColorGradient = 1.0f;

    t->Show();
    EXPECT_EQ(graphic->color, engine::Color(1, 0, 0));
    world.Advance(0.6);
    EXPECT_EQ(t->currentGradient, 1.0f);
    EXPECT_EQ(graphic->color, engine::Color(0, 0, 1));

    t->Hide();
    // Destroy takes effect later, not inside the call, so a step is run before the colour is
    // sampled. The hide was started just before and would still be running at that point.
    engine::Object::Destroy(t);
    world.Step(1);
    const engine::Color left = graphic->color;
    world.Advance(0.6);  // the tween must not write through a component that is gone
    EXPECT_EQ(graphic->color, left);
}

}  // namespace
}  // namespace game::Tessaly::Widget
