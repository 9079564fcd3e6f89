/*
 * Drives the ad hub in a simulated world against a simulated ad SDK. A test writes prefs and SDK
 * settings, calls SDKManager::Instance() to build the hub, steps a few frames until adverts have
 * loaded, acts, and then reads the result from the SDK's state, the stored prefs and the log.
 * Settings that the hub reads at its start have to be in place before the first Instance(). The
 * firstInit flags and the randomRange hook are static, so a test that depends on a certain value
 * sets it itself.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "services/SDKComponent.h"
#include "services/SDKBannerAdComponent.h"
#include "tests/services/AdsWorld.h"

namespace game::ads_test {
namespace {

using AdType = SDKManager::InterstitialAdsType;

// Counts payouts and refreshes apart, so a test can tell which callback came and how often.
struct Receiver : SDKComponent {
    int rewards = 0;
    int refreshes = 0;
    void OnRewardAdCompleted() override { ++rewards; }
    void FreashData() override { ++refreshes; }
};

class Hub : public AdsWorld {
protected:
    // The hub with its services, after the SDK's first answers arrived.
    SDKManager* StartHub() {
        // The first call builds the hub, so prefs and SDK settings that a test wants it to start
        // with must be written before StartHub().
        SDKManager* hub = SDKManager::Instance();
        world.Step(3);
        return hub;
    }
};

TEST_F(Hub, InstanceIsMadeOnceFromItsTemplateWithItsServices) {
    SDKManager* hub = SDKManager::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject()->name(), "SDKManager");
    EXPECT_TRUE(hub->publisherInfos) << "the template binds the store data";
    EXPECT_TRUE(hub->appInfos);
    EXPECT_NE(engine::GameObject::Find("LumetraSington"), nullptr);
    EXPECT_NE(engine::GameObject::Find("CorvaneAdsManagers"), nullptr);
    EXPECT_NE(engine::GameObject::Find("PromotSystemManagers"), nullptr);
    EXPECT_NE(engine::GameObject::Find("AppVersionAction"), nullptr);
    EXPECT_TRUE(Sdk().initialised());

    // A later copy removes itself at once; once the hub is gone nothing new is made.
    engine::GameObject* copy = world.Create("copy");
    // No frame is stepped before the check, so the copy has to be gone by the time AddComponent
    // returns. The pointer it returns is therefore not kept.
    copy->AddComponent<SDKManager>();
    EXPECT_FALSE(engine::IsAlive(copy));
    EXPECT_EQ(SDKManager::Instance(), hub);
    // Destroy takes effect at the end of the frame, which is why a step comes before Instance() is
    // expected to give null.
    engine::Object::Destroy(hub->gameObject());
    world.Step(1);
    EXPECT_EQ(SDKManager::Instance(), nullptr);
}

TEST_F(Hub, SwitchesAreReadFromTheStoreAndWrittenBack) {
    // Written before the hub exists. The interstitial switch is left absent on purpose, to show
    // the default beside a stored value.
    engine::Prefs::SetInt("IsVandrySDKBannerOpen", 0);
    SDKManager* hub = StartHub();
    EXPECT_FALSE(hub->isAdmobBannerOpen);
    EXPECT_TRUE(hub->isAdmobInterstitialOpen) << "an absent switch keeps the field's default";
    // Each call turns its switch away from the state just read, interstitial from on to 0 and
    // banner from 0 to 1, so an unwritten value would show. The -1 fallback tells a missing key
    // from a stored 0.
    hub->CloseAdMobeInterstitialAllTheTime();
    hub->OpenAdMobeBannerAllTheTime();
    EXPECT_EQ(engine::Prefs::GetInt("IsVandrySDKInterstitialOpen", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("IsVandrySDKBannerOpen", -1), 1);
    EXPECT_TRUE(world.log().Contains("SDKManager - CloseAdMobeInterstitialAllTheTime() Fired"));

    // The receiver is made after the hub and is never passed to it, yet the refresh must reach it
    // exactly once.
    Receiver* receiver = world.Create("receiver")->AddComponent<Receiver>();
    hub->FreashSDKComponents();
    EXPECT_EQ(receiver->refreshes, 1);
}

// The chain shows the first kind that is ready; the counts are stored under the template text.
TEST_F(Hub, InterstitialChainCountsAndShowsTheFirstReadyKind) {
    // One run of the chain. The menu name is also the prefix of the counter's key: "win" gives
    // "win_reward interstitial popup times {0}", with the braces stored as they stand.
    struct Case {
        const char* name;
        bool interstitialFill;
        bool interstitialSwitch;
        bool allowReward;
        const char* menu;
        const char* countedKey;  // nullptr: nothing counted
        bool interstitialShown;
        bool rewardShown;
    };
    // The "pause" row shows that the chain stops at the first ready kind even when its switch is
    // off: the count goes up, and the reward video is not tried although it is ready and allowed.
    // The last row shows that the same switch also gates the reward video.
    const Case cases[] = {
        {"mediation ready", true, true, true, "splashscreen", "splashscreen_interstitial popup times {0}", true, false},
        {"switch off still counts, shows nothing, stops", true, false, true, "pause",
         "pause_interstitial popup times {0}", false, false},
        {"empty menu name counts nothing", true, true, true, "", nullptr, true, false},
        {"reward stands in", false, true, true, "win", "win_reward interstitial popup times {0}", false, true},
        {"reward not allowed", false, true, false, "win", nullptr, false, false},
        {"reward needs the switch", false, false, true, "win", nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own prefs. "reward stands in" stores a counter under "win", and the
        // next row, also "win", expects that key to be absent.
        engine::testing::World fresh;
        RegisterGameTypes(fresh.engine().types());
        engine::Prefs::SetInt("IsVandrySDKInterstitialOpen", c.interstitialSwitch ? 1 : 0);
        // These flags outlive a world, so they are set again for each row; the hub and its two
        // services then start as they would on a first run.
        SDKManager::firstInit = true;
        CorvaneAdsManagers::firstInit = true;
        PromotSystem::PromotSystemManagers::firstInit = true;
        engine::AdSdkSettings ads;
        ads.appKey = kAppKey;
        ads.interstitial.fill = c.interstitialFill;
        // Has to come before Instance(), so that the hub's first load requests meet this row's
        // fill setting.
        Sdk().Configure(ads);
        SDKManager* hub = SDKManager::Instance();
        fresh.Step(3);
        // Fixes the starting point: the checks below take "no longer ready" as proof that an
        // advert was shown, which means nothing unless it was ready before.
        ASSERT_EQ(hub->IsInterstitialAdReady(), c.interstitialFill);
        ASSERT_TRUE(hub->IsRewardAdReady());

        SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, c.menu, c.allowReward);
        // Showing an advert uses up the loaded one, so ready before and not ready now means shown.
        // Without fill it was never ready, and the second operand keeps that case false.
        EXPECT_EQ(!Sdk().IsInterstitialReady() && c.interstitialFill, c.interstitialShown);
        EXPECT_EQ(!Sdk().IsRewardedVideoAvailable(), c.rewardShown);
        if (c.countedKey) {
            EXPECT_EQ(engine::Prefs::GetInt(c.countedKey, 0), 1);
        }
        // The other counters must not even exist, so counting a wrong kind, or a second kind
        // beside the right one, fails the row.
        for (const char* key : {"interstitial popup times {0}", "house-ad page popup times {0}",
                                "house interstitial popup times {0}", "reward interstitial popup times {0}"}) {
            const std::string stored = std::string(c.menu) + "_" + key;
            if (!c.countedKey || stored != c.countedKey) {
                EXPECT_FALSE(engine::Prefs::HasKey(stored)) << stored;
            }
        }
    }
}

TEST_F(Hub, TargetKindFollowsThePreferenceOrderOfTheSource) {
    SDKManager::randomRange = [](int, int) { return 99; };  // never swap
    // The three flags are passed on in the order InterstitialAd, InterstitialHouseAd,
    // FullScreenInterstitialHouseAd, each telling whether that kind is ready.
    struct Case {
        AdType source;
        bool a, b, c;
        AdType expected;
    };
    // The source kind wins when it is ready. A house kind falls back to the other house kind
    // before the mediation one: InterstitialHouseAd with true, false, true gives
    // FullScreenInterstitialHouseAd. With nothing ready the source comes back unchanged, so a
    // result does not prove that the kind can be shown.
    const Case cases[] = {
        {AdType::InterstitialAd, true, true, true, AdType::InterstitialAd},
        {AdType::InterstitialAd, false, true, false, AdType::InterstitialHouseAd},
        {AdType::InterstitialAd, false, false, true, AdType::FullScreenInterstitialHouseAd},
        {AdType::InterstitialAd, false, false, false, AdType::InterstitialAd},
        {AdType::InterstitialHouseAd, true, false, true, AdType::FullScreenInterstitialHouseAd},
        {AdType::InterstitialHouseAd, true, false, false, AdType::InterstitialAd},
        {AdType::FullScreenInterstitialHouseAd, true, true, false, AdType::InterstitialHouseAd},
        {AdType::FullScreenInterstitialHouseAd, true, false, false, AdType::InterstitialAd},
        {AdType::FullScreenInterstitialHouseAd, false, false, false, AdType::FullScreenInterstitialHouseAd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SDKManager::InterstitialAdsTypeName(c.source)) + " " + std::to_string(c.a) +
                     std::to_string(c.b) + std::to_string(c.c));
        EXPECT_EQ(SDKManager::ChooseAdType(c.source, c.a, c.b, c.c), c.expected);
    }
}

TEST_F(Hub, BothHouseKindsReadySwapInFiftyOneDrawsOfAHundred) {
    int draw = 0;
    // Hands out 0, 1, 2 and so on instead of random numbers, and checks the requested range on the
    // way. A hundred choices that draw once each cover every value from 0 to 99, so the count
    // below is exact and not a sample.
    SDKManager::randomRange = [&draw](int lo, int hi) {
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, 100);
        return draw++;
    };
    int swapped = 0;
    for (int i = 0; i < 100; ++i)
        if (SDKManager::ChooseAdType(AdType::InterstitialAd, false, true, true) == AdType::FullScreenInterstitialHouseAd)
            ++swapped;
    // 51 of the 100 draws swap, one more than half.
    EXPECT_EQ(swapped, 51);
    // Starting again from 0 gives the calls below the lowest draws, which do swap when both house
    // kinds are ready, as the second of them shows.
    draw = 0;
    EXPECT_EQ(SDKManager::ChooseAdType(AdType::FullScreenInterstitialHouseAd, false, false, true),
              AdType::FullScreenInterstitialHouseAd)
        << "no swap to a kind that is not ready";
    EXPECT_EQ(SDKManager::ChooseAdType(AdType::FullScreenInterstitialHouseAd, false, true, true),
              AdType::InterstitialHouseAd);

    // The hub's own detection logs what it read and what it chose.
    StartHub()->DetectTargetAdType(AdType::InterstitialAd);
    // Only the mediation interstitial has loaded in this set-up, hence True, False, False. The
    // match ends before the time, which differs from run to run.
    EXPECT_TRUE(world.log().Contains("DetectTargetAdType: Ad State True, False, False, SourceTypeInterstitialAd, "
                                     "TargetType InterstitialAd -- -> Time : "));
}

TEST_F(Hub, RewardGoesToTheLatestReceiverAndADeadOneIsLogged) {
    SDKManager* hub = StartHub();
    Receiver* first = world.Create("first")->AddComponent<Receiver>();
    Receiver* second = world.Create("second")->AddComponent<Receiver>();
    hub->WatchRewardAd(first);
    // Called with no frame in between, so the first video is still open. The hub keeps a single
    // receiver, and the one payout goes to whoever is registered when it arrives.
    hub->WatchRewardAd(second);  // replaces the receiver before the first video pays out
    world.Step(3);
    EXPECT_EQ(first->rewards, 0);
    EXPECT_EQ(second->rewards, 1);
    EXPECT_EQ(hub->rewardResultMessTarget, second) << "the receiver is kept after a payout";

    world.Step(3);  // the next video loads
    ASSERT_TRUE(hub->IsRewardAdReady());
    hub->WatchRewardAd(first);
    // Destroyed at once rather than at the end of the frame, so the receiver is surely gone when
    // the payout comes.
    engine::Object::DestroyImmediate(first->gameObject());
    world.Step(3);
    EXPECT_TRUE(world.log().Contains("Null Error rewardResultMessTarget", engine::LogType::Error));
    // The payout is dropped with an error; it does not go back to the receiver registered earlier.
    EXPECT_EQ(second->rewards, 1);
}

TEST_F(Hub, NoVideoAvailableShowsNothing) {
    engine::AdSdkSettings ads;
    ads.appKey = kAppKey;
    // Set before the hub starts, so no video is ever loaded for it.
    ads.rewardedVideo.fill = false;
    Sdk().Configure(ads);
    SDKManager* hub = StartHub();
    Receiver* receiver = world.Create("receiver")->AddComponent<Receiver>();
    ASSERT_FALSE(hub->IsRewardAdReady());
    hub->WatchRewardAd(receiver);
    // Longer than the three frames in which a payout arrives in the test above, so a late reward
    // would be noticed.
    world.Step(5);
    EXPECT_EQ(receiver->rewards, 0);
    EXPECT_TRUE(world.log().Contains("ShowRewardVideo : False"));
}

TEST_F(Hub, HouseOptionsFollowTheMediationBanner) {
    using PromotSystem::PromotBannerPosition;
    using PromotSystem::PromotBannerType;
    // The same object is passed through the calls below, so each starts from what the one before
    // left. CheckBannerOptions returns true only when position and size already match; otherwise
    // it writes the wanted values and returns false. The first call turns top and standard into
    // bottom and smart, and so the second, with 7, finds nothing to change.
    PromotSystem::PromotBannerShowOptions options;  // top, standard size
    EXPECT_FALSE(SDKManager::CheckBannerOptions(BannerShowOptions::kBottom, PromotBannerType::SmartBanner, options));
    EXPECT_EQ(options.Position, PromotBannerPosition::Botton);
    EXPECT_EQ(options.Size, PromotBannerType::SmartBanner);
    EXPECT_TRUE(SDKManager::CheckBannerOptions(7, PromotBannerType::SmartBanner, options)) << "any other value is the bottom";
    EXPECT_FALSE(SDKManager::CheckBannerOptions(BannerShowOptions::kTop, PromotBannerType::SmartBanner, options));
    EXPECT_EQ(options.Position, PromotBannerPosition::Top);
}

// Without a house banner to show, a placement that asks for one gives the slot back: its lock
// is released and the mediation banner shows again.
TEST_F(Hub, ForcedHouseBannerWithoutAHouseBannerReleasesTheMediationBanner) {
    SDKManager* hub = StartHub();
    hub->ShowBannerAd(BannerShowOptions(BannerShowOptions::kBottom, PromotSystem::PromotBannerType::Banner));
    world.Step(3);
    // The banner must be up first, or its absence after LockBanner would prove nothing.
    ASSERT_TRUE(Sdk().banner().visible());

    engine::GameObject* placement = world.Create("placement");
    SDKManager::LockBanner(placement);
    EXPECT_FALSE(Sdk().banner().visible());
    // Set directly, without a banner component, so that only the hub's own per-frame rule can
    // release the slot.
    hub->specialPromotBannerOptionBanenr = placement;
    world.Step(1);  // the hub's banner rule runs
    EXPECT_FALSE(CorvaneAdsManagers::HasLockByItems());
    EXPECT_TRUE(Sdk().banner().visible());
    EXPECT_FALSE(PromotSystem::PromotSystemManagers::IsInShowingBanner());
}

// A placement that asks for the house banner holds the slot from its first frame until it
// closes; a plain placement neither takes nor frees it.
TEST_F(Hub, AForcedPlacementHoldsTheHouseBannerSlotUntilItCloses) {
    SDKManager* hub = StartHub();
    auto* forced = world.Create("ShopBanner")->AddComponent<SDKBannerAdComponent>();
    // Set after AddComponent but before the first step, which is early enough because the
    // component registers itself on its first frame.
    forced->promotBannerOption = SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner;
    auto* plain = world.Create("MenuBanner")->AddComponent<SDKBannerAdComponent>();
    world.Step(2);
    // The plain placement registers after the forced one and still does not replace it. The two
    // log lines show the order: the forced one finds null, the plain one finds ShopBanner.
    EXPECT_EQ(hub->specialPromotBannerOptionBanenr.get(), forced->gameObject());
    EXPECT_TRUE(SDKBannerAdComponent::hasInitAdmob);
    EXPECT_TRUE(world.log().Contains("AddSpecialPromotBannerOption ForcePromotBanner --> Pre Special null --> Time "));
    EXPECT_TRUE(world.log().Contains("AddSpecialPromotBannerOption None --> Pre SpecialShopBanner --> Time "));

    // Deactivating the object counts as closing the placement, and it takes effect at once, with
    // no frame stepped.
    plain->gameObject()->SetActive(false);
    EXPECT_EQ(hub->specialPromotBannerOptionBanenr.get(), forced->gameObject());
    EXPECT_TRUE(world.log().Contains("RemoveSpecialPromotBannerOption None --> Pre SpecialShopBanner --> Time "));

    // The lock is held in the name of the placement's own object, which is how closing that
    // placement can find and release it.
    SDKManager::LockBanner(forced->gameObject());
    forced->gameObject()->SetActive(false);
    EXPECT_FALSE(hub->specialPromotBannerOptionBanenr);
    EXPECT_FALSE(CorvaneAdsManagers::HasLockByItems()) << "the holder's lock goes with it";
}

TEST_F(Hub, PagesFallBackToTheStoreDataWhileNoPromotionIsLoaded) {
    SDKManager* hub = StartHub();
    // The publisher id ends up in the store address checked below.
    hub->publisherInfos->AndroidPublisherID = "4242";
    hub->OpenMoreGames(false, MoreGameDialogType::SplashMoreGameList, "exit");
    // The caller's text "exit" starts the counter's key, and the braces stay in it as literal
    // characters.
    EXPECT_EQ(engine::Prefs::GetInt("exit tap times {0}", 0), 1);
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    EXPECT_EQ(engine::Application::openedURLs().back(), "https://play.google.com/store/apps/dev?id=4242");

    hub->ShowGameRatePage();
    // Opening the rating page also marks rating as done, which lasts until ResetRateme().
    EXPECT_TRUE(hub->IsRatemeDisabled());
    EXPECT_EQ(engine::Application::openedURLs().back(), "market://details?id=" + engine::Application::identifier());
    hub->ResetRateme();
    EXPECT_FALSE(hub->IsRatemeDisabled());
    EXPECT_FALSE(SDKManager::CheckMoreGameHadLoadPromot(MoreGameDialogType::TapSperatorMoreGame));
}

}  // namespace
}  // namespace game::ads_test
