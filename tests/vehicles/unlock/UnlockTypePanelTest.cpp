/*
 * Checks the panel that offers an unlock by coins, by rewarded video or as a gift. The fixture
 * builds a panel whose success callback counts into successes, so a test sets a price and balance
 * or an ad state, calls the matching unlock method, and reads the count, the saved money, the
 * dialog or the log. The layout tests compare the active states of eight objects in one fixed
 * order. The data tables and the dialog are reached through static pointers, which the fixture's
 * teardown clears. The last test leaves the fixture aside and buys through the shipped template's
 * own button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/data/Main.h"
#include "shell/data/VexDataManager.h"
#include "shell/data/VexDataExtensions.h"
#include "tests/services/AdsWorld.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "vehicles/unlock/UnlockTypePanel.h"

namespace game::ads_test {
namespace {

// A panel with every button, mask and price text, in a world with the game's data tables and
// the simulated ad network.
class UnlockPanel : public AdsWorld {
protected:
    UnlockPanel() {
        VexDataManager::SetCurrent(&tables);
        VexDataExtensions::initDataFlag = true;
        // The object name matters to the tests: "CarUnlock" appears in the action descriptions and
        // in the expected log lines.
        panel = world.Create("CarUnlock")->AddComponent<UnlockTypePanel>();
        // Loops over the addresses of the members, so each assignment fills a field of the panel
        // itself. The order is the one Layout() reads back, each root followed by its mask.
        for (auto* slot : {&panel->unlockTypesRoot, &panel->unlockTypeMaskRoot, &panel->coinUnlockRoot,
                           &panel->coinUnlockMaskRoot, &panel->watchUnlockRoot, &panel->watchUnlockMaskRoot,
                           &panel->giftUnlockRoot, &panel->giftUnlockMaskRoot})
            *slot = world.Create("item");
        panel->coinPriceText = world.Create("Price")->AddComponent<engine::Text>();
        // The target and the name "Unlocked" serve the description, read later as "CarUnlock -->
        // Unlocked -- ", while the lambda does the counting.
        panel->SetUnlockSuccessCallback(UnlockAction<>(panel, "Unlocked", [this] { ++successes; }));
    }
    ~UnlockPanel() override {
        // The dialog pointer is static and would otherwise carry over into the next test, where
        // DialogText() would read through it.
        InfoWindowsCtrl::sington = nullptr;
        VexDataManager::SetCurrent(nullptr);
        VexDataExtensions::initDataFlag = true;
    }

    // Active states in the order of the layout table.
    std::vector<bool> Layout() const {
        std::vector<bool> out;
        for (const auto* slot : {&panel->unlockTypesRoot, &panel->unlockTypeMaskRoot, &panel->coinUnlockRoot,
                                 &panel->coinUnlockMaskRoot, &panel->watchUnlockRoot, &panel->watchUnlockMaskRoot,
                                 &panel->giftUnlockRoot, &panel->giftUnlockMaskRoot})
            out.push_back((*slot)->activeSelf());
        return out;
    }
    static std::shared_ptr<VexUserDataData> User() { return Main::Sington()->GetUserData(); }
    // Gives an empty string when there is no dialog or it has no text component, so a dialog that
    // never opened fails the comparison instead of stopping the run.
    static std::string DialogText() {
        return InfoWindowsCtrl::sington && InfoWindowsCtrl::sington->info ? InfoWindowsCtrl::sington->info->text : "";
    }

    VexDataManager tables;
    UnlockTypePanel* panel = nullptr;
    int successes = 0;
};

TEST_F(UnlockPanel, TheLayoutFollowsTheKindTextAndTheLockedState) {
    struct Case {
        const char* kind;
        bool locked;
        std::vector<bool> layout;  // roots, masks: types, mask, coin, coin mask, watch, watch mask, gift, gift mask
    };
    // Even positions are roots and odd ones masks. A locked item shows roots and an unlocked one
    // masks, so "Coin" locked lights positions 0 and 2, and "Gift" unlocked lights 1 and 7. An
    // empty kind offers all three ways, while "None" leaves just the outer root or mask.
    const Case cases[] = {
        {"CoinAndWatchAd", true, {1, 0, 1, 0, 1, 0, 0, 0}},
        {"CoinAndWatchAd", false, {0, 1, 0, 1, 0, 1, 0, 0}},
        {"", true, {1, 0, 1, 0, 1, 0, 1, 0}},
        {"", false, {0, 1, 0, 1, 0, 1, 0, 1}},
        {"None", true, {1, 0, 0, 0, 0, 0, 0, 0}},
        {"None", false, {0, 1, 0, 0, 0, 0, 0, 0}},
        {"Coin", true, {1, 0, 1, 0, 0, 0, 0, 0}},
        {"WatchAd", true, {1, 0, 0, 0, 1, 0, 0, 0}},
        {"Gift", false, {0, 1, 0, 0, 0, 0, 0, 1}},
    };
    // The same panel goes through all the cases, so each call must also switch off what the case
    // before it had switched on.
    for (const Case& c : cases) {
        panel->SetUnlockData(c.kind, c.locked, 250, nullptr);
        EXPECT_EQ(Layout(), c.layout) << "kind \"" << c.kind << "\", locked " << c.locked;
    }
    EXPECT_EQ(panel->coinPriceText->text, "250");

    // A price of 9 would show up in the text if the watch-only kind wrote it.
    panel->coin = 9;
    panel->SetUnlockType("WatchAd", true);
    EXPECT_EQ(panel->coinPriceText->text, "250") << "the price is written only when coins are offered";
}

TEST_F(UnlockPanel, KindHelpersMatchByNameAndTreatAMissingKindAsEveryKind) {
    EXPECT_TRUE(UnlockTypePanel::CoinUnlockAvailable("CoinAndWatchAd"));
    // The "Only" helpers want a single way: the combined kind passes the coin check above but
    // fails this one.
    EXPECT_FALSE(UnlockTypePanel::OnlyCoinUnlockAvailable("CoinAndWatchAd"));
    EXPECT_TRUE(UnlockTypePanel::OnlyWatchUnlockAvailable("WatchAd"));
    EXPECT_FALSE(UnlockTypePanel::GiftUnlockAvailable("gift")) << "case-sensitive";
    // The cast picks the pointer overload, which a bare nullptr would not clearly name. A missing
    // kind allows gifts, but it allows the other ways too, so the "Only" check below is false.
    EXPECT_TRUE(UnlockTypePanel::GiftUnlockAvailable(static_cast<const VexUnlockTypeData*>(nullptr)));
    EXPECT_FALSE(UnlockTypePanel::OnlyGiftUnlockAvailable(static_cast<const VexUnlockTypeData*>(nullptr)));
    VexUnlockTypeData gift("Gift");
    EXPECT_TRUE(UnlockTypePanel::OnlyGiftUnlockAvailable(&gift));

    EXPECT_EQ(UnlockTypePanel::GetActionInfo(UnlockAction<>()), " null Action");
    // An action made from a plain lambda has neither target nor name, which leaves both places in
    // the text blank.
    EXPECT_EQ(UnlockTypePanel::GetActionInfo(UnlockAction<>([] {})), " -> null target -->  -- ");
    EXPECT_EQ(UnlockTypePanel::GetActionInfo(panel->successCallback), "CarUnlock --> Unlocked -- ");
    EXPECT_EQ(UnlockTypePanel::GetActionInfo(UnlockAction<int, bool>(panel, "Pick", [](int, bool) {})),
              "CarUnlock --> Pick -- ");
}

TEST_F(UnlockPanel, ListAndButtonSwitchesTouchOnlyWhatTheyAreGiven) {
    std::vector<int> show{1}, hide;
    const std::vector<int> items{2, 3};
    // The flag picks the destination: true appends 2 and 3 to show, false appends them to hide,
    // and the other list keeps its content.
    UnlockTypePanel::AddList<int>(show, hide, items, true);
    UnlockTypePanel::AddList<int>(show, hide, items, false);
    EXPECT_EQ(show, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(hide, (std::vector<int>{2, 3}));
    // 9 is not in the list, so this also covers removing a missing value: 3 goes, and 1 and 2 stay
    // in order.
    const std::vector<int> gone{3, 9};
    UnlockTypePanel::RemoveRanger<int>(show, gone);
    EXPECT_EQ(show, (std::vector<int>{1, 2}));

    auto* button = world.Create("Buy")->AddComponent<engine::Button>();
    // The null entry checks that a list with an unassigned button is still worked through without
    // failing.
    UnlockTypePanel::ToggleButtonInteractable(std::vector<engine::Ref<engine::Button>>{button, nullptr}, false);
    EXPECT_FALSE(button->interactable);
    UnlockTypePanel::ToggleOjectActive(button, false);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "a component switches its object";

    auto icon = UnlockTypePanel::GetIcon("UI/coin");
    ASSERT_TRUE(icon);
    EXPECT_GT(icon->rect().width, 0.0f);
}

TEST_F(UnlockPanel, ABalanceEqualToThePriceBuysAndOneCoinLessAsksToShop) {
    world.Create("FWindow");
    // Handing the panel its own callback keeps successes counting after the price and kind are
    // set.
    panel->SetUnlockData("Coin", true, 300, panel->successCallback);
    User()->set_money(299);

    // 299 against a price of 300 is one short: no success, no charge, and a dialog whose follow-up
    // is "GoShop".
    panel->UnLockByCashBuy();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(User()->money(), 299) << "nothing changes";
    EXPECT_EQ(DialogText(), "Not enough cash!\nDo you want to buy some?");
    EXPECT_EQ(InfoWindowsCtrl::sington->messFunction, "GoShop");

    User()->set_money(300);
    panel->UnLockByCashBuy();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(User()->money(), 0);
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(engine::Prefs::GetInt("UserData_money", -1), 0) << "the balance is saved at once";
}

TEST_F(UnlockPanel, AThrowingClickActionIsLoggedAndTheUnlockGoesOn) {
    User()->set_money(50);
    panel->coin = 10;
    panel->showDubugLog = true;
    // The click action runs before the payment is settled, yet its exception must not stop the
    // purchase: 50 less 10 leaves 40.
    panel->coinClickAnalyticsAction = [] { throw std::runtime_error("tracker down"); };
    panel->UnLockByCashBuy();
    EXPECT_TRUE(world.log().Contains("Invoke Click Action Error:tracker down", engine::LogType::Error));
    // The expected text stops at "Time :" because what follows changes from run to run.
    EXPECT_TRUE(world.log().Contains("CarUnlock Unlock Type Panel Unlock Success :CarUnlock --> Unlocked --  --> Time :",
                                     engine::LogType::Error));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(User()->money(), 40);

    // With the callback cleared, a success has nothing to call and must report that in the log.
    panel->SetUnlockSuccessCallback(nullptr);
    panel->UnlockSuccess();
    EXPECT_TRUE(world.log().Contains("Success Callback is null", engine::LogType::Error));
}

TEST_F(UnlockPanel, AnAdvertUnlocksOnlyWhenTheVideoCompletes) {
    SDKManager::Instance();
    // Frames for the simulated network to get a video ready before the panel asks for one.
    world.Step(3);
    int analyticsSuccess = 0;
    panel->watchAdSuccessAnalyticsAction = [&] { ++analyticsSuccess; };

    panel->UnLockByWatchAd();
    // Checked before any further frame runs, so a panel that unlocked on the click would fail
    // here.
    EXPECT_EQ(successes, 0) << "nothing unlocks before the completion";
    world.Step(3);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(analyticsSuccess, 1);
}

TEST_F(UnlockPanel, NoVideoReadyOpensTheTip) {
    engine::AdSdkSettings ads;
    ads.appKey = kAppKey;
    // Without fill the simulated network has no rewarded video to offer. The setting is made
    // before the manager is started, so no video can be loaded earlier.
    ads.rewardedVideo.fill = false;
    Sdk().Configure(ads);
    SDKManager::Instance();
    world.Step(3);

    panel->UnLockByWatchAd();
    world.Step(3);
    EXPECT_EQ(DialogText(), "No Ad Available PLEASE CHECK YOUR INTERNET CONNECTION");
    EXPECT_EQ(successes, 0);
}

TEST_F(UnlockPanel, TheAnalyticsActionsLogUnderTheKeywordCurrentWhenTheyRun) {
    panel->SetUnlockAnalyticsAction("Truck");
    // Changed after the actions were built: the events must carry "Bus", which shows that the
    // keyword is read when an action runs and not when it is made.
    panel->analyticsKeyWord = "Bus";
    User()->set_money(0);
    // A price of 0 against a balance of 0 still counts as enough, so one call yields both the
    // clicked and the success event.
    panel->coin = 0;
    panel->UnLockByCashBuy();
    world.Advance(11.0);  // events of the first seconds are held back
    const auto events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "Unlock_Bus_ByCoins_Clicked"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "Unlock_Bus_ByCoins_Success"), events.end());

    // An empty keyword removes the actions, rather than leaving ones that would log names with a
    // gap in them.
    panel->SetUnlockAnalyticsAction("");
    EXPECT_FALSE(panel->coinClickAnalyticsAction);
    EXPECT_FALSE(panel->watchAdSuccessAnalyticsAction);
}

}  // namespace
}  // namespace game::ads_test

namespace game::ads_test {
namespace {

// The garage's shipped panel: its buttons are bound in the template.
TEST_F(AdsWorld, TheShippedUnlockPanelBuysThroughItsBoundCoinButton) {
    // This test runs on AdsWorld directly, so it has to install the data tables that the fixture
    // above sets up for the others.
    VexDataManager tables;
    VexDataManager::SetCurrent(&tables);
    VexDataExtensions::initDataFlag = true;
    auto* tpl = engine::Resources::Load<engine::ObjectTemplate>("UnlockTypePanel");
    ASSERT_NE(tpl, nullptr);
    engine::GameObject* go = engine::Instantiate(tpl);
    auto* panel = go->GetComponent<UnlockTypePanel>();
    ASSERT_NE(panel, nullptr);
    int bought = 0;
    panel->SetUnlockData("CoinAndWatchAd", true, 120, [&] { ++bought; });
    // Children are found by path, so renaming an object inside the template breaks these lookups.
    engine::Transform* coin = go->transform()->Find("UnlockTypes/CoinUnlock");
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    EXPECT_FALSE(go->transform()->Find("UnlockTypes/GiftUnlock")->gameObject()->activeSelf());
    EXPECT_EQ(go->transform()->Find("UnlockTypes/CoinUnlock/Price")->gameObject()->GetComponent<engine::Text>()->text,
              "120");

    Main::Sington()->GetUserData()->set_money(120);
    // Invoking the button's own event, rather than calling the panel, proves that the template's
    // binding reaches the purchase. 120 coins against a price of 120 leave 0.
    coin->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Main::Sington()->GetUserData()->money(), 0);
    VexDataManager::SetCurrent(nullptr);
}

}  // namespace
}  // namespace game::ads_test
