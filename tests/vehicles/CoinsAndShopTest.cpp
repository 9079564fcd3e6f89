/*
 * Checks how the player's coin balance is shown, granted and kept in step, and where leaving the
 * shop leads. The balance lives in the user data behind Main::Sington(), which tests write
 * directly and the counter and shop read or change. Some tests build bare components by hand,
 * others load the Shop scene to check its real wiring. ChangeScene::lastSceneName is static and
 * decides where Back goes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/Text.h"
#include "shell/data/Main.h"
#include "shell/scenes/ChangeScene.h"
#include "tests/vehicles/VehicleWorld.h"
#include "ui/WidgetManager.h"
#include "services/WatchADsGetRewardNoWait.h"
#include "vehicles/garage/Coins.h"
#include "vehicles/garage/Shop.h"

namespace game::vehicles_test {
namespace {

class CoinsAndShop : public VehicleWorld {
protected:
    // The scene name is static and would otherwise outlive the test and steer the next one's Back.
    ~CoinsAndShop() override { ChangeScene::lastSceneName.clear(); }
    static void SetMoney(int m) { Main::Sington()->GetUserData()->set_money(m); }
    static int Money() { return Main::Sington()->GetUserData()->money(); }
    Coins* MakeCounter() {
        engine::GameObject* go = world.Create("Coins");
        auto* coins = go->AddComponent<Coins>();
        // The text is assigned before the first step, so the counter already has somewhere to
        // write when it starts.
        coins->text = go->AddComponent<engine::Text>();
        world.Step(2);
        return coins;
    }
};

TEST_F(CoinsAndShop, TheCounterCountsUpOverItsTimerJumpsDownAndFollowsTheBalanceUnasked) {
    SetMoney(100);
    Coins* coins = MakeCounter();
    EXPECT_EQ(coins->text->text, "100");
    EXPECT_EQ(coins->oldCash, 100);

    SetMoney(200);
    // FreashCoins only fetches the new balance into newCash. The text and oldCash stay at 100
    // until addCashAni counts from one to the other.
    coins->FreashCoins();
    EXPECT_EQ(coins->newCash, 200);
    coins->addCashAni();
    EXPECT_EQ(coins->text->text, "100");
    // Twelve frames are 0.2 seconds, inside the count-up, so the number must lie strictly between
    // both balances.
    world.Step(12);
    const int midway = std::stoi(coins->text->text);
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 200);
    world.Advance(1.0);
    EXPECT_EQ(coins->text->text, "200");
    EXPECT_EQ(coins->oldCash, 200);

    SetMoney(50);
    coins->FreashCoins();
    coins->addCashAni();
    // A lower balance is not animated: text and oldCash take it in the same call.
    EXPECT_EQ(coins->text->text, "50");
    EXPECT_EQ(coins->oldCash, 50);
    world.Advance(1.1);  // the count-up holds the text for its whole timer

    // Another screen spends: the counter shows it within half a second, without a notification.
    SetMoney(777);
    world.Advance(0.5);
    EXPECT_EQ(coins->text->text, "777");
}

TEST_F(CoinsAndShop, ShopBackReturnsWhereThePlayerCameFrom) {
    struct Case {
        std::string from;
        std::string lands;
        bool throughLoading;
    };
    // Only the return to Garage passes through the Loading scene. An empty name, as when no scene
    // came before, falls back to Cover.
    for (const Case& c : {Case{"Garage", "Garage", true}, Case{"Cover", "Cover", false}, Case{"", "Cover", false}}) {
        SCOPED_TRACE(c.from);
        engine::SceneManager::LoadScene("Shop");
        world.Step(2);
        auto* shop = engine::GameObject::FindObjectOfType<Shop>();
        ASSERT_NE(shop, nullptr);
        ChangeScene::lastSceneName = c.from;
        // Capturing starts after the shop has loaded, so only scene loads caused by Back are
        // counted.
        engine::LogCapture capture;
        shop->Back();
        world.Advance(4.0);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), c.lands);
        EXPECT_EQ(capture.Contains("Loaded scene Loading", engine::LogType::Log), c.throughLoading);
    }
}

TEST_F(CoinsAndShop, AWatchedVideoInTheShippedShopGrantsItsCoins) {
    engine::SceneManager::LoadScene("Shop");
    world.Step(3);
    auto* reward = engine::GameObject::FindObjectOfType<WatchADsGetRewardNoWait>();
    ASSERT_NE(reward, nullptr);
    SetMoney(40);
    // The completion callback is called directly, without an advert being shown. It adds 200 to
    // the 40 coins.
    reward->OnRewardAdCompleted();
    EXPECT_EQ(Money(), 240);
    // Slightly longer than the half second within which the counter picks up a changed balance.
    world.Advance(0.6);
    engine::GameObject* counter = engine::GameObject::Find("Canvas/TopBar/CoinBar/Count");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetComponent<engine::Text>()->text, "240");
}

TEST_F(CoinsAndShop, ShopCloseGrantAndAdvertButton) {
    engine::GameObject* go = world.Create("Shop");
    auto* shop = go->AddComponent<Shop>();
    shop->watchADBtn = Child(go, "Watch");
    shop->invalidMask = Child(go, "Used");
    shop->closeShop();  // an empty stack: nothing to close, nothing logged
    SetMoney(10);
    shop->GainCoin(250);
    EXPECT_EQ(Money(), 260);
    shop->RefreshWatch(true);
    EXPECT_TRUE(shop->watchADBtn->activeSelf());
    EXPECT_FALSE(shop->invalidMask->activeSelf());
    // Stored as 1 first, so that the 0 read below proves a write. The default of -1 there tells a
    // missing key from a stored 0.
    engine::Prefs::SetInt("isCanWatchADBtn", 1);
    shop->WatchBtn();
    EXPECT_FALSE(shop->watchADBtn->activeSelf());
    EXPECT_TRUE(shop->invalidMask->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt("isCanWatchADBtn", -1), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::vehicles_test
