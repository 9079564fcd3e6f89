#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/io/Calendar.h"
#include "platform/io/Clock.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/RewardWatchAdButtonItem.h"
#include "services/WatchADsGetRewardNoWait.h"
#include "services/WatchAdButtonWithTwoStates.h"
#include "services/WatchAdGetReward.h"
#include "services/WatchAdToUnlockItem.h"
#include "tests/services/AdsWorld.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace game::ads_test {
namespace {

// Answers sent by name, and the coin counter's refresh, in the order they came.
struct Listener : engine::Behaviour {
    std::vector<std::string> heard;
    void BuyYes() { heard.push_back("BuyYes"); }
    void UnlockItemSuccess() { heard.push_back("UnlockItemSuccess"); }
    void FreashCoins() { heard.push_back("FreashCoins"); }
};

// Reward buttons on a canvas, a fixed calendar clock, and the ad SDK filling at once.
class RewardButtons : public AdsWorld {
protected:
    RewardButtons() {
        world.engine().types().Type<Listener>("RewardButtonsTest.Listener")
            .Base<engine::Behaviour>()
            .Method("BuyYes", &Listener::BuyYes)
            .Method("UnlockItemSuccess", &Listener::UnlockItemSuccess)
            .Method("FreashCoins", &Listener::FreashCoins);
        engine::Clock::SetFixed(engine::DateTime(2026, 6, 1, 12, 0, 0));
        canvas = world.Create("Canvas");
        engine::RectTransform::Ensure(canvas);
        canvas->AddComponent<engine::Canvas>();
        listener = world.Create("Listener")->AddComponent<Listener>();
        SDKManager::Instance();
        world.Advance(0.5);  // the first rewarded video has loaded
    }
    ~RewardButtons() override { engine::Clock::UseSystem(); }

    engine::Button* MakeButton(const std::string& name) {
        engine::GameObject* go = world.Create(name);
        engine::RectTransform::Ensure(go)->SetParent(canvas->transform(), false);
        go->AddComponent<engine::Image>();
        return go->AddComponent<engine::Button>();
    }
    WatchAdGetReward* MakeCooldown(const std::string& keyWord) {
        engine::GameObject* go = world.Create("Reward");
        go->SetActive(false);
        auto* reward = go->AddComponent<WatchAdGetReward>();
        reward->keyWord = keyWord;
        reward->analyticsKeyWord = "freecoins";
        reward->watchAdButton = MakeButton("Watch");
        reward->waitAdButton = MakeButton("Wait");
        reward->noAdButton = MakeButton("NoAd");
        engine::GameObject* label = world.Create("Countdown");
        reward->text = label->AddComponent<engine::Text>();
        reward->OnReward.AddListener([this] { ++rewards; });
        go->SetActive(true);
        world.Step(1);
        return reward;
    }
    // Which of watch, no-video and wait is shown.
    static std::vector<bool> Shown(const WatchAdGetReward* r) {
        return {r->watchAdButton->gameObject()->activeSelf(), r->noAdButton->gameObject()->activeSelf(),
                r->waitAdButton->gameObject()->activeSelf()};
    }
    // A paid-out video, then past the half-second guard.
    void Pay(SDKComponent* target) {
        target->OnRewardAdCompleted();
        world.Advance(0.6);
    }
    static double StoredEnd(const std::string& keyWord) {
        const std::string text = engine::Prefs::GetString(keyWord + "LastReTime");
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
    void ClockForward(double seconds) {
        engine::Clock::Advance(seconds);
        world.Step(1);
    }

    engine::GameObject* canvas = nullptr;
    Listener* listener = nullptr;
    int rewards = 0;
};

TEST_F(RewardButtons, ThreeVideosStartATenMinuteWaitThatEndsOnTheFrameItRunsOut) {
    WatchAdGetReward* reward = MakeCooldown("coins");
    EXPECT_EQ(Shown(reward), (std::vector<bool>{true, false, false}));
    Pay(reward);
    Pay(reward);
    EXPECT_EQ(engine::Prefs::GetInt("coinsCanWatchTimes"), 2);
    EXPECT_EQ(Shown(reward), (std::vector<bool>{true, false, false}));
    const double now = engine::Calendar::LocalSeconds();
    Pay(reward);
    EXPECT_EQ(rewards, 3);
    EXPECT_EQ(engine::Prefs::GetInt("coinsCanWatch", 1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("coinsCanWatchTimes"), 0);
    EXPECT_DOUBLE_EQ(StoredEnd("coins"), now + 600);
    EXPECT_EQ(reward->text->text, "10:00");
    EXPECT_EQ(Shown(reward), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(engine::Prefs::GetInt("freecoins success times {0}"), 3);

    ClockForward(599);
    EXPECT_EQ(reward->text->text, "00:01");
    EXPECT_TRUE(reward->wait);
    ClockForward(1);
    EXPECT_FALSE(reward->wait);
    EXPECT_EQ(engine::Prefs::GetInt("coinsCanWatch", 0), 1);
    EXPECT_EQ(Shown(reward), (std::vector<bool>{true, false, false}));
}

TEST_F(RewardButtons, TheCycleSurvivesARestartAndSpansTheNewYear) {
    engine::Clock::SetFixed(engine::DateTime(2026, 12, 31, 23, 55, 0));
    WatchAdGetReward* first = MakeCooldown("");
    Pay(first);
    Pay(first);
    engine::Object::Destroy(first->gameObject());
    world.Step(1);

    WatchAdGetReward* again = MakeCooldown("");  // the empty keyword shares the bare keys
    EXPECT_EQ(engine::Prefs::GetInt("CanWatchTimes"), 2);
    Pay(again);
    EXPECT_TRUE(again->wait) << "the stored count carried over";
    engine::Object::Destroy(again->gameObject());
    world.Step(1);

    engine::Clock::SetFixed(engine::DateTime(2027, 1, 1, 0, 4, 59));
    WatchAdGetReward* later = MakeCooldown("");
    EXPECT_TRUE(later->wait);
    EXPECT_EQ(later->text->text, "00:01");
    engine::Clock::SetFixed(engine::DateTime(2027, 1, 1, 0, 5, 0));
    world.Step(1);
    EXPECT_FALSE(later->wait) << "ten minutes after 23:55 on the last day of the year";
}

TEST_F(RewardButtons, ASecondPayoutWithinHalfASecondGrantsNothing) {
    WatchAdGetReward* reward = MakeCooldown("coins");
    reward->OnRewardAdCompleted();
    world.Advance(0.3);
    reward->OnRewardAdCompleted();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(engine::Prefs::GetInt("coinsCanWatchTimes"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("freecoins success times {0}"), 2) << "both payouts are counted";
}

TEST_F(RewardButtons, AStoredEndThatCannotBeTrustedIsMended) {
    struct Case {
        const char* stored;
        bool waits;
        const char* shows;
    };
    const double now = engine::Calendar::LocalSeconds();
    const std::string farAhead = std::to_string(static_cast<long long>(now + 86400));
    for (const Case& c : {Case{"garbage", false, ""}, Case{farAhead.c_str(), true, "10:00"}}) {
        SCOPED_TRACE(c.stored);
        engine::Prefs::SetInt("coinsCanWatch", 0);
        engine::Prefs::SetString("coinsLastReTime", c.stored);
        WatchAdGetReward* reward = MakeCooldown("coins");
        EXPECT_EQ(reward->wait, c.waits);
        EXPECT_EQ(reward->text->text, c.shows);
        engine::Object::Destroy(reward->gameObject());
        world.Step(1);
    }
    EXPECT_TRUE(world.log().Contains("WatchAdGetReward: unreadable coinsLastReTime \"garbage\"; the wait ends",
                                     engine::LogType::Error));
}

TEST_F(RewardButtons, WatchingThroughTheHubPaysTheButton) {
    WatchAdGetReward* reward = MakeCooldown("coins");
    reward->watchAdButton->onClick.Invoke();
    world.Advance(0.5);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(engine::Prefs::GetInt("freecoins tap times {0}"), 1);
}

TEST_F(RewardButtons, ShopRewardFliesCoinsInAndTellsTheCounterFirst) {
    engine::GameObject* go = world.Create("ShopReward");
    go->SetActive(false);
    auto* shop = go->AddComponent<WatchADsGetRewardNoWait>();
    shop->keyWord = "shop";
    shop->watchAdButton = MakeButton("Watch");
    shop->noAdButton = MakeButton("NoAd");
    engine::GameObject* money = world.Create("Money");
    money->SetActive(false);
    shop->MoneyImage = money->AddComponent<engine::Image>();
    shop->moneytext = world.Create("MoneyText")->AddComponent<engine::Text>();
    shop->OnReward.AddListener([this] { listener->heard.push_back("OnReward"); });
    engine::NotificationCenter::Default().AddObserver(listener, "FreashCoins");
    go->SetActive(true);
    world.Step(1);
    EXPECT_TRUE(shop->watchAdButton->gameObject()->activeSelf());

    shop->OnRewardAdCompleted();
    EXPECT_EQ(shop->moneytext->text, "1000");
    EXPECT_TRUE(money->activeSelf());
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"FreashCoins", "OnReward"}));
    shop->OnRewardAdCompleted();  // inside the half-second guard: the counter hears, no reward
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"FreashCoins", "OnReward", "FreashCoins"}));
    world.Advance(1.4);
    EXPECT_FALSE(money->activeSelf());
}

TEST_F(RewardButtons, UnlockDialogAnswersItsCallerByName) {
    engine::GameObject* window = world.Create("FWindow");
    engine::RectTransform::Ensure(window)->SetParent(canvas->transform(), false);
    WatchAdToUnlockItem::AddInfo(listener->gameObject(), "Unlock?", "500", "BuyYes", "UnlockItemSuccess");
    WatchAdToUnlockItem* first = WatchAdToUnlockItem::sington.get();
    ASSERT_NE(first, nullptr);
    WatchAdToUnlockItem::AddInfo(listener->gameObject(), "Unlock this paint?", "800", "BuyYes", "");
    WatchAdToUnlockItem* dialog = WatchAdToUnlockItem::sington.get();
    ASSERT_NE(dialog, first) << "a new question replaces the open one";
    EXPECT_EQ(dialog->transform()->parent(), window->transform());
    EXPECT_EQ(dialog->info->text, "Unlock this paint?");
    EXPECT_EQ(dialog->itembuyText->text, "800");
    world.Step(1);
    EXPECT_EQ(dialog->buttonimage->sprite, dialog->havead);
    dialog->OnWatchAd();
    world.Advance(0.5);
    EXPECT_TRUE(listener->heard.empty()) << "no advert answer: the watch button does nothing";
    dialog->OnBuy();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"BuyYes"}));
    world.Step(1);
    EXPECT_EQ(WatchAdToUnlockItem::sington.get(), nullptr);

    Sdk().settings().rewardedVideo.fill = false;  // the video watched next is the last one
    WatchAdToUnlockItem::AddInfo(listener->gameObject(), "Unlock?", "500", "BuyYes", "UnlockItemSuccess");
    WatchAdToUnlockItem::sington->OnWatchAd();
    world.Advance(0.5);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"BuyYes", "UnlockItemSuccess"}));
    EXPECT_EQ(WatchAdToUnlockItem::sington.get(), nullptr);

    WatchAdToUnlockItem::AddInfo(listener->gameObject(), "Unlock?", "500", "BuyYes", "UnlockItemSuccess");
    world.Advance(0.5);
    dialog = WatchAdToUnlockItem::sington.get();
    EXPECT_EQ(dialog->buttonimage->sprite, dialog->noad);
    dialog->OnWatchAd();
    ASSERT_TRUE(InfoWindowsCtrl::sington);
    EXPECT_EQ(InfoWindowsCtrl::sington->info->text, WatchAdToUnlockItem::noAdsAvailable);
    EXPECT_EQ(WatchAdToUnlockItem::sington.get(), dialog) << "the question stays open";
}

TEST_F(RewardButtons, TwoStateAndOwnerDrivenButtons) {
    engine::GameObject* go = world.Create("TwoStates");
    go->SetActive(false);
    auto* two = go->AddComponent<WatchAdButtonWithTwoStates>();
    two->availableObject = world.Create("Available");
    two->noAvailableObject = world.Create("NoAvailable");
    int noVideo = 0;
    two->onNoAvailable.AddListener([&noVideo] { ++noVideo; });
    go->SetActive(true);
    world.Step(1);
    const bool ready = SDKManager::Instance()->IsRewardAdReady();
    EXPECT_EQ(two->availableObject->activeSelf(), ready);
    EXPECT_EQ(two->noAvailableObject->activeSelf(), !ready);

    auto* item = world.Create("DailyButton")->AddComponent<RewardWatchAdButtonItem>();
    std::vector<std::string> ran;
    item->noAvailableAction = [&ran] { ran.push_back("noAvailable"); };
    item->noAvailableActionButton = [&ran](RewardWatchAdButton*) { ran.push_back("noAvailableButton"); };
    item->adStateFlag = false;
    item->OnClickWatchVideo();
    EXPECT_EQ(ran, (std::vector<std::string>{"noAvailable", "noAvailableButton"}));
    EXPECT_FALSE(InfoWindowsCtrl::sington) << "the daily button never shows the tip";
    auto* skip = world.Create("SkipButton")->AddComponent<RewardWatchAdButton>();
    skip->adStateFlag = false;
    skip->OnClickWatchVideo();
    ASSERT_TRUE(InfoWindowsCtrl::sington);
    EXPECT_EQ(InfoWindowsCtrl::sington->info->text, "Please check your internet connection");
}

}  // namespace
}  // namespace game::ads_test
