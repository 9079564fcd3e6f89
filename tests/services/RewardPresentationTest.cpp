#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/WatchAdButtonWithTwoStates.h"
#include "services/WatchAdToUnlockItem.h"
#include "services/rewards/GetRewardAnim.h"
#include "services/rewards/RewardResponses.h"
#include "services/rewards/RewardResponsesWatchAD.h"
#include "services/rewards/WatchADsToSkipLevel.h"
#include "services/rewards/WatchAdToSkipLevelControl.h"
#include "services/rewards/skiplevelContral.h"
#include "shell/TimeManager.h"
#include "shell/data/Main.h"
#include "shell/scenes/Loading.h"
#include "tests/services/AdsWorld.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace game::ads_test {
namespace {

class RewardPresentation : public AdsWorld {
protected:
    RewardPresentation() { Loading::loadName.clear(); }
    ~RewardPresentation() override { Loading::loadName.clear(); }

    engine::Text* MakeText(const std::string& name, const std::string& value, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = world.Create(name);
        engine::RectTransform::Ensure(go);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        auto* text = go->AddComponent<engine::Text>();
        text->text = value;
        return text;
    }
    static int Money() { return Main::Sington()->GetUserData()->money(); }
    static void SetMoney(int coins) { Main::Sington()->GetUserData()->set_money(coins); }
    static void PlayLevel(int level) { Main::Sington()->GetUserData()->set_nowlevel(level); }
    static std::shared_ptr<VexLevelDataData> Level(int n) { return Main::Sington()->GetNowLevelData(n); }
};

TEST_F(RewardPresentation, CoinPopUpPaysAtOnceCountsForASecondThenPutsTheTimeScaleBack) {
    // Under a freeze lock the scale stays 0 whatever is asked: the count still ends.
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "freeze lock" : "paused win panel");
        SetMoney(500);
        engine::GameObject* panel = world.Create("Panel");
        if (frozen) TimeManager::FreezeTime(panel);
        TimeManager::set_scale(0.0f);
        auto* reward = panel->AddComponent<RewardResponses>();
        reward->timeText = MakeText("Amount", "50", panel);
        reward->totalText = MakeText("Total", "1000", panel);
        reward->FlyText = MakeText("Fly", "", panel);
        reward->CoinRewardWithAnim(100);
        EXPECT_EQ(Money(), 600);
        EXPECT_EQ(reward->FlyText->text, "+100");
        world.Advance(0.5);
        const int halfway = std::stoi(reward->timeText->text);
        EXPECT_GT(halfway, 50);
        EXPECT_LT(halfway, 150);
        world.Advance(0.6);
        EXPECT_EQ(reward->timeText->text, "150");
        EXPECT_EQ(reward->totalText->text, "1100");
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(TimeManager::scale(), 0.0f);
        EXPECT_EQ(Money(), 600);
        if (frozen) TimeManager::UnFreezeTime(panel);
    }
}

TEST_F(RewardPresentation, VideoDoubleCountsTheShownAmountUpOnRealTimeAndSwitchesOffItsButton) {
    struct Case {
        float pesent;
        std::string shown;
        int paid;
        std::string multiAfter;
    };
    const std::vector<Case> cases = {{1.0f, "250", 250, "x4"}, {0.5f, "25", 12, "x3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        SetMoney(1000);
        TimeManager::set_scale(0.0f);  // the win panel shows with the game's time frozen
        engine::GameObject* panel = world.Create("WinReward");
        engine::GameObject* watch = world.Create("Watch");
        auto* twoStates = panel->AddComponent<WatchAdButtonWithTwoStates>();
        twoStates->availableObject = watch;
        auto* reward = panel->AddComponent<RewardResponsesWatchAD>();
        reward->TargetText = MakeText("Amount", c.shown, panel);
        reward->TargetTotalText = MakeText("Total", "1000", panel);
        reward->TargetMultiText = MakeText("Multi", "x2", panel);
        reward->cashAnimText = MakeText("Fly", "", panel);
        engine::GameObject* fly = world.Create("FlyUp");
        fly->AddComponent<GetRewardAnim>()->targetText = reward->cashAnimText;
        reward->cashAnim = fly;
        world.Step(2);
        watch->SetActive(true);

        reward->CoinRewardWithAnim(c.pesent);
        EXPECT_EQ(Money(), 1000 + c.paid);
        EXPECT_EQ(reward->cashAnimText->text, "+" + std::to_string(c.paid));
        world.Advance(2.1);  // the fly-up
        EXPECT_EQ(reward->TargetMultiText->text, c.multiAfter);
        world.Advance(2.1);  // the amount's count-up
        EXPECT_EQ(reward->TargetText->text, std::to_string(std::stoi(c.shown) + c.paid));
        EXPECT_EQ(reward->TargetTotalText->text, std::to_string(1000 + c.paid));
        EXPECT_FALSE(watch->activeSelf());
        EXPECT_FALSE(twoStates->enabled());
        EXPECT_EQ(Money(), 1000 + c.paid);
        engine::Object::DestroyImmediate(panel);
    }
}

TEST_F(RewardPresentation, FlyUpRisesThenFadesOnRealTimeAndLeavesTheTemplateAlone) {
    TimeManager::set_scale(0.0f);
    engine::GameObject* root = world.Create("Root");
    engine::RectTransform::Ensure(root);
    engine::Text* label = MakeText("Amount", "+100", root);
    label->transform()->set_localPosition({10, 5, 0});
    label->gameObject()->SetActive(false);
    auto* anim = root->AddComponent<GetRewardAnim>();
    anim->targetText = label;
    anim->PlayAnim();
    world.Step(1);
    ASSERT_EQ(root->transform()->childCount(), 2);
    engine::Transform* copy = root->transform()->GetChild(1);
    engine::Ref<engine::GameObject> flying(copy->gameObject());
    EXPECT_TRUE(flying->activeSelf());
    world.Advance(0.8);
    EXPECT_GT(copy->localPosition().y, 10.0f);
    EXPECT_LT(copy->localPosition().y, 44.0f);
    world.Advance(0.85);
    EXPECT_NEAR(copy->localPosition().y, 45.0f, 0.01f);
    world.Advance(0.2);
    auto* group = flying->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    world.Advance(0.3);
    EXPECT_FALSE(flying);
    EXPECT_EQ(label->transform()->localPosition().y, 5.0f);
    EXPECT_FALSE(label->gameObject()->activeSelf());
}

TEST_F(RewardPresentation, SkipUnlocksAndPlaysTheNextLevelOnceAndTheLastLevelGoesToTheCover) {
    PlayLevel(39);
    engine::GameObject* go = world.Create("Skip");
    auto* skip = go->AddComponent<WatchADsToSkipLevel>();
    skip->SuccessSkipLevel();
    skip->SuccessSkipLevel();  // a second paid-out report
    EXPECT_EQ(Main::Sington()->GetUserData()->nowlevel(), 40);
    EXPECT_TRUE(Level(40)->isunlcok());
    EXPECT_EQ(Loading::loadName, engine::SceneManager::GetActiveScene().name());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    Loading::loadName.clear();
    auto* last = world.Create("SkipLast")->AddComponent<WatchADsToSkipLevel>();
    last->SuccessSkipLevel();
    EXPECT_EQ(Loading::loadName, "Cover");
    EXPECT_EQ(Main::Sington()->GetUserData()->nowlevel(), 40);
}

TEST_F(RewardPresentation, SkipButtonsAreOfferedOnlyForALockedNextLevelWithATimeLimit) {
    struct Case {
        const char* name;
        int level;
        bool nextUnlocked;
        float nextTime;  // < 0: as the table has it
        bool disabled;
        bool offered;
    };
    const std::vector<Case> cases = {
        {"locked next level", 3, false, -1, false, true},   {"last level", 40, false, -1, false, false},
        {"next has no time", 3, false, 0, false, false},   {"next unlocked", 3, true, -1, false, false},
        {"control switched off", 3, false, -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayLevel(c.level);
        if (c.level < 40) {
            Level(c.level + 1)->set_isunlcok(c.nextUnlocked);
            if (c.nextTime >= 0) Level(c.level + 1)->set_Time(c.nextTime);
            else Level(c.level + 1)->Reset_Time();
        }
        engine::GameObject* holder = world.Create("Panel");
        engine::GameObject* button = world.Create("SkipButton");
        button->transform()->SetParent(holder->transform(), false);
        button->AddComponent<WatchAdButtonWithTwoStates>();
        engine::GameObject* shown = world.Create("Shown");
        auto* contral = shown->AddComponent<skiplevelContral>();
        auto* control = holder->AddComponent<WatchAdToSkipLevelControl>();
        if (c.disabled) control->set_enabled(false);
        EXPECT_EQ(control->CanShowSkipButton(), c.offered);
        if (!c.disabled) {
            world.Step(2);
            ASSERT_EQ(control->skipButtons.size(), 1u);
            EXPECT_EQ(button->activeSelf(), c.offered);
        }
        if (c.nextTime < 0 && !c.disabled) {
            EXPECT_EQ(shown->activeSelf(), c.offered) << "skiplevelContral";
        }
        (void)contral;
        engine::Object::DestroyImmediate(holder);
        engine::Object::DestroyImmediate(shown);
    }
    EXPECT_TRUE(world.log().Contains("Can Show Skip Button : 3 --> True"));
    EXPECT_TRUE(world.log().Contains(" Last Level"));
    EXPECT_TRUE(world.log().Contains("Next Level unlocked"));
    EXPECT_TRUE(world.log().Contains("Has Skip Level"));
}

TEST_F(RewardPresentation, APaidOutSkipVideoSkipsOnceAndANoVideoTapShowsTheTip) {
    PlayLevel(5);
    engine::GameObject* holder = world.Create("Panel");
    engine::GameObject* button = world.Create("SkipButton");
    button->transform()->SetParent(holder->transform(), false);
    auto* watch = button->AddComponent<WatchAdButtonWithTwoStates>();
    auto* control = holder->AddComponent<WatchAdToSkipLevelControl>();
    world.Step(2);
    watch->OnRewardAdCompleted();
    watch->OnRewardAdCompleted();
    EXPECT_EQ(Main::Sington()->GetUserData()->nowlevel(), 6);
    EXPECT_TRUE(Level(6)->isunlcok());
    EXPECT_FALSE(control->enabled());
    EXPECT_FALSE(Level(7)->isunlcok());
    watch->onNoAvailable.Invoke();
    ASSERT_TRUE(InfoWindowsCtrl::sington);
    EXPECT_EQ(InfoWindowsCtrl::sington->info->text, WatchAdToUnlockItem::noAdsAvailable);
}

}  // namespace
}  // namespace game::ads_test
