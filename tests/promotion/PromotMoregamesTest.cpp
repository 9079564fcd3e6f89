/*
 * Drives a tabbed window with simulated clicks and stepped frames and checks how its pages slide
 * between three markers. The fixture gives each tab a page and a button and routes the button's
 * click event to OnTapClick. The first frame lays out the opening state, so a test that changes
 * tab settings does it before the first Step. A click then starts two tweens, one page in and one
 * out, and the tests read positions, active flags and the running tweens. With a slide of 0.3 s,
 * 0.15 s is halfway and 0.35 s is past the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameTypes.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "promotion/moregames/PromotMoregames.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::Vector2;
using PromotSystem::PromotMoregames;
using PromotSystem::PromotMoregamesTap;
using PromotSystem::PromotMoregameTapButton;

const Vector2 kLeft{-1280, 0};
const Vector2 kCentre{0, 0};
const Vector2 kRight{1280, 0};

// The tabbed window with three tabs (indices 0, 1, 2), markers a screen to either side.
class TabbedWindow : public ::testing::Test {
protected:
    // The time scale is 0, so the slides seen in these tests must run on unscaled time. Markers
    // and tabs are filled in before the first frame, because the window makes its opening layout
    // from them then.
    TabbedWindow() {
        RegisterGameTypes(world.engine().types());
        engine::Time::set_timeScale(0.0f);
        RectTransform* root = RectTransform::Ensure(world.Create("PromotMoregames"));
        window = root->gameObject()->AddComponent<PromotMoregames>();
        window->tweenDuration = 0.3f;
        window->leftSideHideTransform = Marker("Left", kLeft, root);
        window->centerShowTransform = Marker("Centre", kCentre, root);
        window->rightSideHideTransform = Marker("Right", kRight, root);
        for (int i = 0; i < 3; ++i) {
            PromotMoregamesTap tap;
            tap.tapIndex = i;
            tap.tapButton = world.Create("Tab" + std::to_string(i))->AddComponent<PromotMoregameTapButton>();
            tap.tapWindow = Marker("Page" + std::to_string(i), kCentre, root);
            // The event hands over the clicked button and the window looks for the tab that holds
            // it, which is why a button belonging to no tab is reported as an error further down.
            tap.tapButton->onClickEvent.AddListener([this](PromotMoregameTapButton* b) { window->OnTapClick(b); });
            window->taps.push_back(tap);
        }
    }
    RectTransform* Marker(const std::string& name, Vector2 at, RectTransform* parent) {
        RectTransform* r = RectTransform::Ensure(world.Create(name));
        r->SetParent(parent, false);
        r->set_anchoredPosition(at);
        return r;
    }
    RectTransform* page(int i) { return window->taps[i].tapWindow.get(); }
    bool shown(int i) { return page(i)->gameObject()->activeSelf(); }
    void Click(int i) { window->taps[i].tapButton->InvokeClickEvent(); }

    engine::testing::World world;
    PromotMoregames* window = nullptr;
};

TEST_F(TabbedWindow, OpensOnTheFirstTabWithTheOthersParkedLeft) {
    world.Step(1);
    EXPECT_EQ(window->currentTap.tapIndex, 0);
    EXPECT_EQ(page(0)->anchoredPosition(), kCentre);
    EXPECT_TRUE(shown(0));
    // Parking is on the left even for tabs that come later in the order. A page that must come in
    // from the right is moved there when its slide starts.
    for (int i : {1, 2}) {
        EXPECT_EQ(page(i)->anchoredPosition(), kLeft) << i;
        EXPECT_FALSE(shown(i)) << i;
    }
    EXPECT_TRUE(window->inTweeningTweens.empty()) << "no slide on opening";
}

TEST_F(TabbedWindow, SlideDirectionFollowsTheTabOrder) {
    world.Step(1);
    // From 0 to 2 the index grows, so page 2 travels from 1280 to 0 and page 0 from 0 to -1280.
    // Halfway through, the sign of x shows which side each page is on.
    Click(2);
    world.Advance(0.15);
    EXPECT_GT(page(2)->anchoredPosition().x, 0) << "forward: the new page comes in from the right";
    EXPECT_LT(page(0)->anchoredPosition().x, 0) << "and the old one leaves to the left";
    world.Advance(0.2);
    EXPECT_EQ(page(2)->anchoredPosition(), kCentre);
    EXPECT_FALSE(shown(0));

    Click(0);  // 2 -> 0 goes backward
    world.Advance(0.15);
    EXPECT_GT(page(2)->anchoredPosition().x, 0) << "the old page leaves to the right";
    EXPECT_LT(page(0)->anchoredPosition().x, 0) << "the new one comes in from the left";
    world.Advance(0.2);
    EXPECT_EQ(page(0)->anchoredPosition(), kCentre);
    EXPECT_EQ(page(2)->anchoredPosition(), kRight);
    EXPECT_FALSE(shown(2));
    EXPECT_TRUE(window->inTweeningTweens.empty());
}

TEST_F(TabbedWindow, EqualIndicesCountAsForward) {
    // Going from -1 to -1 is neither up nor down, yet one side has to be chosen for both pages.
    for (auto& tap : window->taps) tap.tapIndex = -1;
    world.Step(1);
    Click(1);
    world.Advance(0.15);
    EXPECT_GT(page(1)->anchoredPosition().x, 0);
    EXPECT_LT(page(0)->anchoredPosition().x, 0);
}

TEST_F(TabbedWindow, ClickOnTheTabShownStartsNoSlide) {
    world.Step(1);
    Click(0);
    EXPECT_TRUE(window->inTweeningTweens.empty());
    EXPECT_EQ(page(0)->anchoredPosition(), kCentre);
    EXPECT_FALSE(shown(1));
}

TEST_F(TabbedWindow, ClickDuringASlideCompletesItFirst) {
    world.Step(1);
    Click(1);
    world.Advance(0.1);
    // No frame runs between this click and the three checks below, so the interrupted slide has to
    // be completed inside the click itself, before the slide from 1 to 2 adds its own two tweens.
    Click(2);
    EXPECT_FALSE(shown(0)) << "the first slide finished: tab 0 parked and hidden";
    EXPECT_EQ(page(0)->anchoredPosition(), kLeft);
    EXPECT_EQ(window->inTweeningTweens.size(), 2u) << "only the new pair runs";
    world.Advance(0.35);
    EXPECT_EQ(page(2)->anchoredPosition(), kCentre);
    EXPECT_EQ(page(1)->anchoredPosition(), kLeft);
    EXPECT_FALSE(shown(1));
}

TEST_F(TabbedWindow, PageKeptActiveWhenToldSo) {
    window->taps[0].disactiveInHide = false;
    window->taps[2].disactiveInHide = false;
    world.Step(1);
    EXPECT_TRUE(shown(2)) << "parked but active";
    EXPECT_EQ(page(2)->anchoredPosition(), kLeft);
    Click(1);
    world.Advance(0.4);
    EXPECT_TRUE(shown(0));
    EXPECT_EQ(page(0)->anchoredPosition(), kLeft);
}

TEST_F(TabbedWindow, SlidesStoppedFromOutsideStillEnd) {
    world.Step(1);
    Click(1);
    world.Advance(0.1);
    // Page 0 is left partway, at 0.1 s of 0.3 s. The next click must still put it on its marker
    // and hide it.
    engine::Tweens::KillAll();
    Click(2);  // must not hang on the two slides that can no longer complete
    EXPECT_EQ(page(0)->anchoredPosition(), kLeft);
    EXPECT_FALSE(shown(0));
    world.Advance(0.35);
    EXPECT_TRUE(window->inTweeningTweens.empty());
    EXPECT_EQ(page(2)->anchoredPosition(), kCentre);
    EXPECT_EQ(page(1)->anchoredPosition(), kLeft);
}

TEST_F(TabbedWindow, ReportsMisconfiguration) {
    window->OnTapClick(world.Create("Stray")->AddComponent<PromotMoregameTapButton>());
    EXPECT_TRUE(world.log().Contains("Cann't Find Target TapWindow", engine::LogType::Error));
    window->taps.clear();
    window->InitTapWindows();
    EXPECT_TRUE(world.log().Contains("Error Tap Window Count", engine::LogType::Error));
}

TEST_F(TabbedWindow, CloseDestroysUnlessToldToKeep) {
    world.Step(1);
    window->destroyToClose = false;
    window->Close();
    EXPECT_FALSE(window->gameObject()->activeSelf());
    window->gameObject()->SetActive(true);
    window->destroyToClose = true;
    window->Close();
    // The lookup comes after one more frame, which gives a deferred destruction time to take
    // effect.
    world.Step(1);
    EXPECT_EQ(engine::GameObject::Find("PromotMoregames"), nullptr);
}

}  // namespace
}  // namespace game
