/*
 * Plays UITween components through their static by-name calls and their own methods, then reads
 * the result off the scale, position, size or colour they drive. Show and Hide run over time and
 * may start other tweens by name when they complete, while SetShow, SetTarget and SetHide jump
 * straight to a value. The waits are built around the half-second tween length: 0.6 s is past the
 * end, shorter waits fall inside it. The isShow, isHide and isTweening flags are checked apart
 * from the values, since the two can differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/named/UITween.h"

namespace game::dialogs_test {
namespace {

using engine::Vector2;
using engine::Vector3;
using Type = UITween::UITweenType;

// What the tween tells its own object, with the real time it arrived at.
struct UiSound : engine::Behaviour {
    // Parallel lists: entry i of `at` is the arrival time of entry i of `heard`, which holds as
    // long as both are filled only through Note().
    std::vector<std::string> heard;
    std::vector<float> at;
    void OMNAUIShow() { Note("show"); }
    void OMNAUIHide() { Note("hide"); }
    void Note(const char* what) {
        heard.emplace_back(what);
        at.push_back(engine::Time::realtimeSinceStartup());
    }
};

class NamedTweens : public DialogWorld {
protected:
    NamedTweens() {
        world.set_frameTime(0.05);
        // The handlers are registered under the exact spelling of their names, so a renamed method
        // needs its string changed too. Doing it in the constructor has the type known before a
        // test adds the component.
        world.engine().types().Type<UiSound>("DialogsTest.UiSound")
            .Base<engine::Behaviour>()
            .Method("OMNAUIShow", &UiSound::OMNAUIShow)
            .Method("OMNAUIHide", &UiSound::OMNAUIHide);
    }

    // A scale tween 0 -> 1 -> 0.5, half a second each way, linear.
    UITween* Pop(const std::string& name) {
        // The panel's own scale is 1 before any call, so 0, 1 and 0.5 tell apart the start of a
        // show, its end or an untouched panel, and the end of a hide.
        auto* t = Rect(name + "Panel", 100, 100)->gameObject()->AddComponent<UITween>();
        t->tweenType = Type::uiScale;
        t->tweenName = name;
        t->showStartScale = Vector3::zero();
        t->showTargetScale = Vector3::one();
        t->hideScale = {0.5f, 0.5f, 0.5f};
        return t;
    }
    static float ScaleOf(UITween* t) { return t->transform()->localScale().x; }
};

TEST_F(NamedTweens, ByNameActsOnEveryActiveBearerAndTheListFormCanIgnoreNames) {
    UITween* a = Pop("Menu");
    UITween* b = Pop("Menu");
    UITween* asleep = Pop("Menu");
    UITween* other = Pop("Shop");
    // It has to be inactive before the call by name, since the search happens at that moment.
    asleep->gameObject()->SetActive(false);
    engine::Time::set_timeScale(0.0f);  // paused: menus still move

    UITween::ShowTween("Menu");
    EXPECT_FLOAT_EQ(ScaleOf(a), 0.0f) << "jumps to the start at once";
    EXPECT_TRUE(UITween::GetIsTweening("Menu"));
    EXPECT_FALSE(UITween::GetIsTweening("Shop"));
    world.Advance(0.6);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(b), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(asleep), 1.0f) << "never found: untouched";
    EXPECT_FLOAT_EQ(ScaleOf(other), 1.0f);
    EXPECT_FALSE(UITween::GetIsTweening("Menu"));
    EXPECT_TRUE(a->isShow);

    // No tween bears this name, so a name filter would leave both listed tweens alone. The final
    // true makes the list alone decide, and b, which has the right name earlier but is not listed,
    // stays at 1.
    UITween::SetTweenHide("nobody", {a, other}, true);
    EXPECT_FLOAT_EQ(ScaleOf(a), 0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(other), 0.5f);
    EXPECT_TRUE(other->isHide);
    EXPECT_FLOAT_EQ(ScaleOf(b), 1.0f);
    UITween::HideTween("nothing by this name");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(NamedTweens, HideStartsFromTheShowTargetAndTellsItsObjectAfterTheDelay) {
    UITween* t = Pop("Menu");
    auto* sound = t->gameObject()->AddComponent<UiSound>();
    t->hideDelayTime = 0.2f;
    // With no show before it, the hide still starts from showTargetScale, here 1. It waits until
    // 0.2 s and ends at 0.2 + 0.5 = 0.7 s, so the checks at 0.15, 0.25 and 0.75 s fall in the
    // delay, just after it and past the end.
    t->Hide();  // never shown
    EXPECT_FLOAT_EQ(ScaleOf(t), 1.0f);
    world.Advance(0.15);
    EXPECT_FLOAT_EQ(ScaleOf(t), 1.0f) << "still in its delay";
    EXPECT_TRUE(sound->heard.empty());
    world.Advance(0.1);
    ASSERT_EQ(sound->heard, (std::vector<std::string>{"hide"}));
    EXPECT_NEAR(sound->at[0], 0.2f, 0.06f) << "after the delay, not at the end";
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(t), 0.5f);
    EXPECT_FALSE(t->isTweening);
}

TEST_F(NamedTweens, RelativePositionMovesByTheTargetFromWhereItIs) {
    auto* t = Rect("Banner", 100, 40)->gameObject()->AddComponent<UITween>();
    auto* rect = static_cast<engine::RectTransform*>(t->transform());
    rect->set_anchoredPosition({10, 20});
    t->tweenType = Type::uiPosition;
    // The target is now an offset: (10, 20) + (0, -50) = (10, -30). The start value of 500 has no
    // part in that sum.
    t->isRelated = true;
    t->showStartPosition = {500, 500, 0};
    t->showTargetPosition = {0, -50, 0};
    t->Show();
    world.Step();
    EXPECT_GT(rect->anchoredPosition().y, -30.0f) << "no jump to the start value";
    world.Advance(0.6);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{10, -30}));
}

TEST_F(NamedTweens, ChainsFollowTheLastCallAndEndlessShowsNeverComplete) {
    UITween* opener = Pop("Open");
    opener->useTweenOverCall = true;
    opener->ShowOverNextIDToPlayer = "Close";
    // With this off, the chain hides the tweens it names instead of showing them.
    opener->showOverIsUseShow = false;
    opener->HideOverNextIDToPlayer = "Again";
    UITween* closer = Pop("Close");
    UITween* again = Pop("Again");
    // These two calls put the chained tweens where they have a way to go: Close at its full scale
    // for a hide, Again at its start for a show.
    closer->SetTarget();
    again->SetShow();

    opener->Show();
    world.Advance(0.25);
    EXPECT_FALSE(closer->isHide);
    world.Advance(0.3);
    EXPECT_TRUE(closer->isHide) << "the show's completion hides every tween named Close";
    EXPECT_TRUE(closer->isTweening);

    // A hide called during a show: the show's completion already plays the hide chain.
    opener->Show();
    world.Advance(0.1);
    opener->Hide();
    // That makes 0.55 s since the show but only 0.45 s since the hide. The show's half second is
    // over and the hide's is not, so only the show's completion can have started Again.
    world.Advance(0.45);
    EXPECT_TRUE(again->isShow);
    EXPECT_TRUE(again->isTweening);

    UITween* spinner = Pop("Spin");
    spinner->useTweenOverCall = true;
    spinner->ShowOverNextIDToPlayer = "Close";
    // A loop count of -1 repeats without end, so the completion that plays the chain is not
    // reached.
    spinner->showLoopTime = -1;
    closer->SetShow();
    // SetShow moves only the value, so the flag left by the earlier hide is cleared by hand.
    closer->isHide = false;
    spinner->Show();
    world.Advance(2.0);
    EXPECT_TRUE(spinner->isTweening);
    EXPECT_TRUE(UITween::GetIsTweening("Spin"));
    EXPECT_FALSE(closer->isShow) << "an endless show plays no chain";
}

TEST_F(NamedTweens, SnapsStopTheRunningTweenWithoutCompletingIt) {
    auto* t = Rect("Bar", 100, 40)->gameObject()->AddComponent<UITween>();
    t->tweenType = Type::uiRectTransfrom;
    t->showStartSize = {0, 40};
    t->showTargetSize = {300, 40};
    t->hideSize = {10, 40};
    t->useTweenOverCall = true;
    t->ShowOverNextIDToPlayer = "Other";
    UITween* other = Pop("Other");

    t->Show();
    world.Advance(0.2);
    t->SetTarget();
    auto* rect = static_cast<engine::RectTransform*>(t->transform());
    EXPECT_EQ(rect->sizeDelta(), (Vector2{300, 40}));
    EXPECT_FALSE(t->isTweening);
    // Left running, the show would have completed at 0.5 s, within this wait, and played its chain
    // into Other.
    world.Advance(0.6);
    EXPECT_EQ(rect->sizeDelta(), (Vector2{300, 40})) << "the killed show no longer writes";
    EXPECT_FALSE(other->isShow) << "and never completes into its chain";
}

TEST_F(NamedTweens, ColourGoesToTheUiGraphicOrToTheSpriteRenderer) {
    auto* image = Rect("Icon", 50, 50)->gameObject()->AddComponent<engine::Image>();
    engine::GameObject* sign = world.Create("Sign");
    auto* sprite = sign->AddComponent<engine::SpriteRenderer>();
    for (engine::GameObject* go : {image->gameObject(), sign}) {
        auto* t = go->AddComponent<UITween>();
        t->tweenType = Type::uiColor;
        t->tweenName = "Blink";
        // Both objects share one name, so a single call drives both, and this flag alone tells the
        // tween which kind of component to colour.
        t->isSprite = go == sign;
        t->showStartColor = engine::Color::clear();
        t->showTargetColor = engine::Color::red();
        t->hideColor = engine::Color::blue();
    }
    UITween::ShowTween("Blink");
    world.Advance(0.6);
    EXPECT_FLOAT_EQ(image->color.r, 1.0f);
    EXPECT_FLOAT_EQ(sprite->color.r, 1.0f);

    UITween::HideTween("Blink");
    world.Advance(0.2);
    // The hide is 0.2 s into its half second here. The snap goes straight to blue, and the wait
    // after it would expose a tween that kept writing.
    UITween::SetTweenHide("Blink");
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(image->color.b, 1.0f);
    EXPECT_FLOAT_EQ(image->color.r, 0.0f) << "the snap stopped the hide";
    EXPECT_FLOAT_EQ(sprite->color.b, 1.0f);
}

// A tween whose piece is missing (a colour tween on an object with neither a graphic nor a
// sprite renderer) moves nothing and so can never complete: it must not read as tweening.
TEST_F(NamedTweens, ATweenThatCannotStartIsNeverTweening) {
    auto* t = world.Create("Bare")->AddComponent<UITween>();
    t->tweenType = Type::uiColor;
    t->tweenName = "Bare";
    t->showTargetColor = engine::Color::red();
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // two lambdas have different types and the braced list has no common element type.
    for (void (*play)(const std::string&) : {+[](const std::string& n) { UITween::ShowTween(n); },
                                             +[](const std::string& n) { UITween::HideTween(n); }}) {
        play("Bare");
        world.Advance(0.6);
        EXPECT_FALSE(t->isTweening);
        EXPECT_FALSE(UITween::GetIsTweening("Bare"));
    }
    EXPECT_TRUE(t->isHide) << "the state flags still follow the call";
}

// The start snap moves the value only: the flags stay as the last show or hide left them.
TEST_F(NamedTweens, SetShowSnapsToTheStartAndKeepsBothFlags) {
    UITween* t = Pop("Badge");
    // Sets isShow, so the SetShow after it has a flag to preserve. The SetHide further down does
    // the same for isHide.
    t->SetTarget();
    t->SetShow();
    EXPECT_EQ(ScaleOf(t), 0.0f);
    EXPECT_TRUE(t->isShow);
    EXPECT_FALSE(t->isHide);
    t->SetHide();
    t->SetShow();
    EXPECT_FALSE(t->isShow);
    EXPECT_TRUE(t->isHide);
    t->ShowAllThisName();  // reads the kept flag: not shown, so it shows
    EXPECT_TRUE(t->isShow && t->isTweening);
}

}  // namespace
}  // namespace game::dialogs_test
