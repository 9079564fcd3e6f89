/*
 * Drives the ad components against the simulated ad SDK: banner placements, an overlay that locks
 * the banner, a button that follows the interstitial state, the house-ad panel with its button,
 * and store links. Tests build components on world objects, step the world and read the effect
 * from the SDK, the objects' active flags, the log or the written events. Stepping matters because
 * a new placement makes its request on a frame and the load needs further frames to finish. The
 * hub must be running with its banner switch on before placements are added, which StartHub takes
 * care of.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "promotion/PromotMoreGamesList.h"
#include "services/BannerToggler.h"
#include "services/InterstitalHouseAdPanel.h"
#include "services/InterstitalHouseAdPanelButton.h"
#include "services/InterstitialAdStateButton.h"
#include "services/OpenApp.h"
#include "services/SDKBannerAdComponent.h"
#include "tests/services/AdsWorld.h"

namespace game::ads_test {
namespace {

using engine::AdBanner;
using PromotSystem::PromotBannerType;

class Placements : public AdsWorld {
protected:
    // The switch is set after the three frames so that nothing the hub does while starting can
    // replace it.
    SDKManager* StartHub() {
        SDKManager* hub = SDKManager::Instance();
        world.Step(3);
        hub->isAdmobBannerOpen = true;
        return hub;
    }
    // The options are assigned before any frame runs, so the caller has to step the world before
    // the placement acts on them.
    SDKBannerAdComponent* Placement(const char* name, BannerShowOptions options) {
        auto* placement = world.Create(name)->AddComponent<SDKBannerAdComponent>();
        placement->ShowOption = options;
        return placement;
    }
    // The two options differ in both position and banner type, so they never compare as equal
    // placements.
    const BannerShowOptions top{BannerShowOptions::kTop, PromotBannerType::SmartBanner};
    const BannerShowOptions bottom{BannerShowOptions::kBottom, PromotBannerType::Banner};
};

// Screens opened one after the other: an equal placement shows the loaded banner, a
// different one loads a new banner, and the first request of all is a load. A placement
// shown again asks again.
TEST_F(Placements, ALaterPlacementReloadsOnlyWhenItsOptionsDiffer) {
    StartHub();
    auto* cover = Placement("Cover", top);
    world.Step(1);
    // One frame is enough for the first request, which sets the once-per-run flag; the steps after
    // it let the load finish.
    EXPECT_TRUE(SDKBannerAdComponent::hasInitAdmob);
    world.Step(3);
    ASSERT_TRUE(Sdk().banner().visible());

    cover->gameObject()->SetActive(false);
    // Hiding and showing act at once, without a step, and the loaded banner is kept in between.
    EXPECT_FALSE(Sdk().banner().visible());
    cover->gameObject()->SetActive(true);  // a kept panel shown again
    EXPECT_TRUE(Sdk().banner().visible());
    cover->gameObject()->SetActive(false);
    Placement("Garage", top);
    world.Step(1);
    // Checked after a single frame, when a fresh load would still be under way; a Loaded state
    // here therefore means no new request was made.
    EXPECT_EQ(Sdk().banner().state(), AdBanner::State::Loaded) << "an equal placement only shows it";
    EXPECT_TRUE(Sdk().banner().visible());

    Placement("Select", bottom);
    world.Step(1);
    EXPECT_NE(Sdk().banner().state(), AdBanner::State::Loaded) << "a different placement reloads";
    world.Step(3);
    EXPECT_TRUE(Sdk().banner().visible());
    EXPECT_EQ(Sdk().banner().position(), engine::BannerPosition::Bottom);
}

// With destroyToClose, closing the placement drops the banner and starts the next load straight
// away. That load must end hidden, as no placement is open, and an equal placement then shows it
// within one frame instead of waiting for a load.
TEST_F(Placements, ADestroyingPlacementLeavesAHiddenBannerLoadingForTheNextScreen) {
    StartHub();
    auto* win = Placement("Win", bottom);
    win->destroyToClose = true;
    world.Step(4);
    ASSERT_TRUE(Sdk().banner().visible());
    win->gameObject()->SetActive(false);
    EXPECT_EQ(Sdk().banner().state(), AdBanner::State::Loading);
    world.Step(3);
    EXPECT_EQ(Sdk().banner().state(), AdBanner::State::Loaded);
    EXPECT_FALSE(Sdk().banner().visible());
    Placement("Next", bottom);
    world.Step(1);
    EXPECT_TRUE(Sdk().banner().visible());
}

TEST_F(Placements, ATogglerKeepsTheBannerHiddenWhileItsOverlayIsShown) {
    StartHub();
    Placement("Cover", top);
    world.Step(4);
    struct Case {
        bool lock, unlock, lockedAfterClose;
    };
    // In the second case the overlay locks but does not unlock on closing, so the banner stays
    // hidden after the overlay has gone.
    for (Case c : std::vector<Case>{{true, true, false}, {true, false, true}}) {
        auto* overlay = world.Create("Overlay");
        // Switched off before the toggler is added, so both flags are in place when the overlay is
        // first shown.
        overlay->SetActive(false);
        auto* toggler = overlay->AddComponent<BannerToggler>();
        toggler->autoLockBanner = c.lock;
        toggler->autoUnLockBanner = c.unlock;
        overlay->SetActive(true);
        EXPECT_FALSE(Sdk().banner().visible());
        EXPECT_TRUE(CorvaneAdsManagers::HasLockByItems());
        overlay->SetActive(false);
        EXPECT_EQ(CorvaneAdsManagers::HasLockByItems(), c.lockedAfterClose) << c.unlock;
        EXPECT_EQ(Sdk().banner().visible(), !c.lockedAfterClose) << c.unlock;
        // Releases the lock that the second case leaves behind, since closing its overlay did not.
        toggler->UnLockBanner();
    }
}

TEST_F(Placements, TheStateButtonSwitchesItsItemsOnlyWhenTheStateChanges) {
    engine::AdSdkSettings ads;
    ads.appKey = kAppKey;
    // Set before the hub starts, so no interstitial can be ready when the button first looks.
    ads.interstitial.fill = false;
    Sdk().Configure(ads);
    StartHub();
    auto* button = world.Create("Interstitial")->AddComponent<InterstitialAdStateButton>();
    auto* available = world.Create("Available");
    auto* none = world.Create("None");
    button->availableStateItems = {available};
    // The null entry checks that the button skips empty slots in its lists.
    button->noAvailableStateItems = {none, nullptr};
    world.Step(1);
    EXPECT_FALSE(button->adStateFlag);
    // Both objects start active, so this one being off shows that the first frame applies the look
    // even though the flag is false.
    EXPECT_FALSE(available->activeSelf());
    EXPECT_TRUE(none->activeSelf());

    none->SetActive(false);  // someone else's change survives while the state holds
    world.Step(2);
    EXPECT_FALSE(none->activeSelf());

    ads.interstitial.fill = true;
    Sdk().Configure(ads);
    // The load is requested by hand after the new settings, then given frames to fill before
    // readiness is asserted.
    Sdk().LoadInterstitial();
    world.Step(3);
    ASSERT_TRUE(Sdk().IsInterstitialReady());
    EXPECT_TRUE(button->adStateFlag) << "any kind ready counts with auto-detect";
    EXPECT_TRUE(available->activeSelf());
    EXPECT_FALSE(none->activeSelf());

    // With auto-detect off only the chosen type counts, so the interstitial that is ready right
    // now does not help.
    button->autoDetectAdStateAndChangeType = false;
    button->adType = SDKManager::InterstitialAdsType::InterstitialHouseAd;
    EXPECT_FALSE(button->DetectAdState()) << "no house interstitial is ever ready";
}

class HousePanel : public Placements {
protected:
    // Ready starts active and notReady inactive, the reverse of the not-ready look, so a test can
    // see the panel swap them. The final step runs the panel's first frame, which hides the root.
    InterstitalHouseAdPanel* MakePanel() {
        auto* panel = world.Create("HouseAdPanel")->AddComponent<InterstitalHouseAdPanel>();
        root = world.Create("Root");
        ready = world.Create("Ready");
        notReady = world.Create("NotReady");
        notReady->SetActive(false);
        panel->itemRoot = root;
        panel->newGameReadyItems = {ready};
        panel->newGameNoReadyItems = {notReady};
        world.Step(1);
        return panel;
    }
    engine::GameObject* root = nullptr;
    engine::GameObject* ready = nullptr;
    engine::GameObject* notReady = nullptr;
};

TEST_F(HousePanel, WithoutALivingPanelShowOnlyWritesItsError) {
    StartHub();
    auto* panel = MakePanel();
    EXPECT_FALSE(root->activeSelf()) << "hidden on its first frame";
    // The root is a separate object and outlives the panel, so it can still be checked after Show.
    engine::Object::DestroyImmediate(panel->gameObject());
    InterstitalHouseAdPanel::Show("menu", nullptr, false, false);
    EXPECT_TRUE(world.log().Contains("Null InterstitalHouseAdPanel"));
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(HousePanel, TheButtonOpensTheMoreGamesListOrThePanelsNotReadyLook) {
    StartHub();
    auto* panel = MakePanel();
    auto* button = world.Create("NewGames")->AddComponent<InterstitalHouseAdPanelButton>();
    button->analyticsKeyWord = "cover";
    engine::PointerEventData tap;
    button->OnPointerUp(tap);
    EXPECT_FALSE(root->activeSelf()) << "defaults open the more-games list in its place";
    // The button hands its keyword to the panel even though the panel itself stays closed.
    EXPECT_EQ(panel->analyticsKeyWord, "cover");

    int closed = 0;
    // The callback captures the counter by reference, and the panel keeps it after the first
    // close, so the second close counts as well.
    InterstitalHouseAdPanel::Show("", [&] { ++closed; }, false, false);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(ready->activeSelf());
    EXPECT_TRUE(notReady->activeSelf());
    world.Advance(11);  // events of the first seconds are held back
    const auto events = Events();
    EXPECT_NE(std::find_if(events.begin(), events.end(),
                           [](const std::string& e) { return e.find("HouseAdNewsPanel") != std::string::npos &&
                                                             e.find("coverready") != std::string::npos; }),
              events.end())
        << ::testing::PrintToString(events);

    // No game was ever supplied, so the click has no link to open and leaves a log line.
    panel->OnClickNewGame();
    EXPECT_TRUE(world.log().Contains("New Game Panel Game Link : is empty . Should not have this event --> Time "));
    panel->CloseNewGamesPanel();
    panel->CloseNewGamesPanel();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(closed, 2) << "the callback stays stored";
}

// The host decides, not the path: a store page becomes a market link with its query kept, while
// the same path on another host is left alone.
TEST(OpenAppLink, StoreWebPagesOpenInTheStore) {
    struct Case {
        std::string url, opened;
    };
    for (const Case& c : std::vector<Case>{
             {"https://play.google.com/store/apps/details?id=x", "market://details?id=x"},
             {"market://details?id=y", "market://details?id=y"},
             {"https://example.com/store/apps/z", "https://example.com/store/apps/z"},
         })
        EXPECT_EQ(OpenApp::StoreLink(c.url), c.opened) << c.url;
}

TEST_F(Placements, AStoreButtonOpensItsRewrittenLinkAndRefusesOtherSchemes) {
    auto* go = world.Create("Store");
    auto* button = go->AddComponent<engine::Button>();
    auto* app = go->AddComponent<OpenApp>();
    app->url = "https://play.google.com/store/apps/details?id=x";
    // The component needs its first frame before a click on the button reaches it.
    world.Step(1);
    button->onClick.Invoke();
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    EXPECT_EQ(engine::Application::openedURLs().back(), "market://details?id=x");
    // The list of opened links is static and only grows here, so the refusal is shown by an
    // unchanged size.
    const size_t opened = engine::Application::openedURLs().size();
    app->url = "javascript:alert(1)";
    app->OpenApplication();
    EXPECT_EQ(engine::Application::openedURLs().size(), opened);
}

}  // namespace
}  // namespace game::ads_test
