/*
 * Checks how a more-games button and its decoration follow the state of the promotion manager.
 * Both components sit on one game object and are given the same pair of look objects, while the
 * tests change the manager's flag and game list and then step frames. The decoration plays a
 * flip-book at a set period and starts a named shake tween as each play ends, which the tests
 * follow through isPlaying and a lookup of the tween by name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/GameTypes.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Content.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "promotion/MoreGameAnimation.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "services/CorvaneAdsManagers.h"
#include "services/MoreGameButton.h"
#include "services/SDKManager.h"
#include "ui/effects/UiAnimation.h"
#include "ui/named/UITween.h"
#include "tests/promotion/ShippedPromotion.h"

namespace game {
namespace {

using PromotSystem::PromotSystemManagers;

// A more-games button of the Cover kind (it asks the manager, not the list dialog) with its
// two looks and its decoration.
class MoreGamesButton : public ShippedPromotion {
protected:
    MoreGamesButton() {
        manager = PromotSystemManagers::Instance();
        engine::RectTransform* root = engine::RectTransform::Ensure(world.Create("MoreGames"));
        promot = world.Create("Promot");
        plain = world.Create("Plain");
        button = root->gameObject()->AddComponent<MoreGameButton>();
        button->dialogType = MoreGameDialogType::TapSperatorMoreGame;
        button->promotStateObject = promot;
        button->unPromotStateObject = plain;
    }
    // Sets the flag and the list together: on means enabled with one blank game record, off means
    // disabled with none. The list is cleared first, so repeated calls do not add up.
    void Promote(bool on) {
        manager->set_enablePromot(on);
        manager->promotGames.clear();
        if (on) manager->promotGames.push_back(std::make_shared<PromotSystem::PromotResponseBodyGameInfoAndResource>());
    }

    PromotSystemManagers* manager = nullptr;
    MoreGameButton* button = nullptr;
    engine::GameObject* promot = nullptr;
    engine::GameObject* plain = nullptr;
};

// The button picks its look during a frame, so each change needs a step before the flag and the
// two objects are checked.
TEST_F(MoreGamesButton, ShowsTheLookOfWhatPromotionHas) {
    ASSERT_NE(manager, nullptr);
    world.Step(1);
    EXPECT_FALSE(button->currentPromotFlag);
    EXPECT_FALSE(promot->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
    Promote(true);
    world.Step(1);
    EXPECT_TRUE(button->currentPromotFlag);
    EXPECT_TRUE(promot->activeSelf());
    EXPECT_FALSE(plain->activeSelf());
}

// A decoration whose flip-book has no extra passes, so the shake follows its end.
class Decoration : public MoreGamesButton {
protected:
    Decoration() {
        auto* frames = world.Create("Frames");
        engine::RectTransform::Ensure(frames);
        animation = frames->AddComponent<UiAnimation>();
        animation->aotoPlay = false;
        animation->loop = 0;
        animation->_loop = 0;
        animation->fSep = 0.05f;
        animation->shower = frames->AddComponent<engine::Image>();
        // Three 10 x 10 sprites are cut from this texture at x = 0, 10 and 20. At 0.05 s a sprite,
        // one pass takes about 0.15 s.
        auto texture = std::make_shared<engine::Texture2D>(30, 10);
        for (int i = 0; i < 3; ++i)
            animation->lSprites.push_back(engine::Sprite::Create(texture, {i * 10.0f, 0, 10, 10}, {0.5f, 0.5f}));
        auto* shake = world.Create("Shake");
        engine::RectTransform::Ensure(shake);
        tween = shake->AddComponent<UITween>();
        tween->tweenName = "yojoShake";
        deco = button->gameObject()->AddComponent<MoreGameAnimation>();
        deco->hasObject = promot;
        deco->noObject = plain;
        deco->yoAnimation = animation;
        deco->timeDuration = 2.0f;
    }
    UiAnimation* animation = nullptr;
    UITween* tween = nullptr;
    MoreGameAnimation* deco = nullptr;
};

// Ten seconds span five of the decoration's two-second periods, so a play would have come due; the
// state is read once, at the end.
TEST_F(Decoration, PromotionOffShowsThePlainLookAndNeverPlays) {
    world.Advance(10.0);
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_FALSE(promot->activeSelf());
    EXPECT_FALSE(deco->isPlaying);
    EXPECT_FALSE(animation->doPlay);
}

TEST_F(Decoration, PlaysAtItsPeriodOnUnscaledTimeThenShakes) {
    world.Step(1);  // the manager's first frame starts its conversation afresh
    Promote(true);
    engine::Time::set_timeScale(0.0f);
    world.Step(1);
    EXPECT_TRUE(deco->isPlaying) << "the first play starts straight away";
    EXPECT_TRUE(animation->doPlay);
    EXPECT_FALSE(UITween::GetIsTweening("yojoShake"));
    // The play seen above is already counted, and `was` starts true to match, so the loop adds
    // only changes from resting to playing.
    int plays = 1, shakes = 0;
    bool was = true;
    // With about 0.15 s of play and 2 s of rest, plays start near 0, 2.15 and 4.3 s. The third
    // ends near 4.45 s and a fourth would start near 6.45 s, after the loop is over.
    for (int frame = 0; frame < 330; ++frame) {  // 5.5 s
        world.Step(1);
        if (deco->isPlaying && !was) ++plays;
        if (!deco->isPlaying && was) {
            // Read in the same frame in which the play is seen to end, so a shake that began a
            // frame later would not count.
            shakes += UITween::GetIsTweening("yojoShake") ? 1 : 0;
            EXPECT_TRUE(animation->shower->enabled()) << "the last frame stays shown";
        }
        was = deco->isPlaying;
    }
    EXPECT_EQ(plays, 3) << "a short play, then two seconds of rest, on the game's frozen clock";
    EXPECT_EQ(shakes, 3) << "the button shakes as each play ends";
}

}  // namespace
}  // namespace game
