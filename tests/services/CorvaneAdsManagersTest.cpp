/*
 * Drives the CorvaneAdsManagers singleton against a simulated mediation SDK and checks what it
 * loads, shows, pays and logs. The first Instance() call creates the wrapper and starts the SDK,
 * so tests that need special fill or payout settings configure the SDK before it. Ads finish
 * loading on later frames, which is why steps stand between a request and the check of its result.
 * The wish to show a banner and the locks that hide it are kept apart, and the tests check both.
 * Loads are counted through the wrapper's debug lines.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "tests/services/AdsWorld.h"

namespace game::ads_test {
namespace {

using PromotSystem::PromotBannerType;

// Holds the wrapper's start-up and two banner options that differ in both position and size, so
// that going from one to the other forces a reload.
class Wrapper : public AdsWorld {
protected:
    // Two frames are enough for the first interstitial and the hidden first banner to load, so
    // tests begin with both ready.
    CorvaneAdsManagers* Start() {
        CorvaneAdsManagers* w = CorvaneAdsManagers::Instance();
        world.Step(2);
        return w;
    }
    const BannerShowOptions top{BannerShowOptions::kTop, PromotBannerType::SmartBanner};
    const BannerShowOptions bottom{BannerShowOptions::kBottom, PromotBannerType::Banner};
};

TEST_F(Wrapper, CreationInitialisesTheSdkOnceAndFetches) {
    // The checks up to the next step run before any frame, so the SDK set-up and both first
    // fetches must happen inside this call.
    CorvaneAdsManagers* w = CorvaneAdsManagers::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->gameObject()->name(), "CorvaneAdsManagers");
    EXPECT_TRUE(w->inited);
    EXPECT_TRUE(Sdk().clientSideCallbacks());
    EXPECT_TRUE(Sdk().initialised());
    EXPECT_TRUE(Sdk().adaptersDebug());
    EXPECT_EQ(w->appKey, kAppKey) << "the key comes from the ad settings";
    EXPECT_EQ(CountLines("CorvaneAdsManagers.Fetch IntrstitialAd --> Time:"), 1u);
    EXPECT_EQ(CountLines("CorvaneAdsManagers.Fetch FetchBannerAd --> Time:"), 1u);
    world.Step(2);
    EXPECT_TRUE(CorvaneAdsManagers::IsInterstitialAdReady());
    EXPECT_TRUE(CorvaneAdsManagers::bannerLoaded);
    EXPECT_FALSE(CorvaneAdsManagers::IsWantShowShowBanner()) << "the first banner loads hidden";
    EXPECT_FALSE(Sdk().banner().visible());

    // The Ref turns false once its object is destroyed, which shows that a second wrapper removes
    // its whole object and leaves the first as the instance.
    engine::Ref<engine::GameObject> copy(world.Create("copy"));
    copy->AddComponent<CorvaneAdsManagers>();
    world.Step(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(CorvaneAdsManagers::Instance(), w);
    EXPECT_FALSE(world.log().Contains("Init refused")) << "a copy never initialises the SDK again";
}

TEST_F(Wrapper, BannerReloadsOnlyForNewOptions) {
    CorvaneAdsManagers* w = Start();
    // Drops the start-up lines, so that a reload line found later can only come from the calls
    // below.
    world.log().Clear();
    w->ShowBannerAd(top);  // the options of the hidden first load
    EXPECT_FALSE(world.log().Contains("DestroyBannerAd To Reload"));
    EXPECT_TRUE(Sdk().banner().visible());

    // Position and size both differ from the loaded banner, so it is destroyed and loaded again;
    // until that load ends the new options are not ready and the wrapper reports that it is
    // waiting.
    w->ShowBannerAd(bottom);
    EXPECT_TRUE(world.log().Contains("DestroyBannerAd To Reload:Banner Loaded True --> PreOption :Top,SmartBanner --> now Option Bottom,Banner"));
    EXPECT_FALSE(CorvaneAdsManagers::IsBannerAdReady(bottom));
    EXPECT_TRUE(CorvaneAdsManagers::IsWaitingLoadingBanner());
    world.Step(2);
    EXPECT_TRUE(CorvaneAdsManagers::IsBannerAdReady(bottom));
    EXPECT_EQ(Sdk().banner().position(), engine::BannerPosition::Bottom);
    EXPECT_EQ(Sdk().banner().size(), engine::BannerSize::Standard);

    // Here the second argument asks for a hidden load: the banner becomes ready, but the wish to
    // show it is off until ShowBannerAd.
    w->LoadBanner(top, true);
    world.Step(2);
    EXPECT_FALSE(CorvaneAdsManagers::IsWantShowShowBanner());
    EXPECT_TRUE(CorvaneAdsManagers::IsBannerAdReady(top));
    world.log().Clear();
    w->ShowBannerAd(top);
    EXPECT_FALSE(world.log().Contains("DestroyBannerAd To Reload")) << "loaded hidden, shown without a reload";
    EXPECT_TRUE(Sdk().banner().visible());
}

TEST_F(Wrapper, LocksKeepTheBannerHiddenUntilTheLastOneGoes) {
    CorvaneAdsManagers* w = Start();
    w->ShowBannerAd(top);
    engine::GameObject* a = world.Create("a");
    engine::GameObject* b = world.Create("b");
    CorvaneAdsManagers::UnLockBanner(a);  // never locked: nothing happens
    EXPECT_TRUE(Sdk().banner().visible());
    CorvaneAdsManagers::LockBanner(a);
    CorvaneAdsManagers::LockBanner(b);
    // Locking twice with the same object counts once, so the set holds two items and a single
    // unlock of b releases it later.
    CorvaneAdsManagers::LockBanner(b);
    EXPECT_EQ(w->lockBannerItems.size(), 2u);
    EXPECT_FALSE(Sdk().banner().visible());
    EXPECT_TRUE(CorvaneAdsManagers::IsWantShowShowBanner()) << "a lock does not change the wish";

    // b still holds its lock, so the banner stays hidden.
    CorvaneAdsManagers::UnLockBanner(a);
    EXPECT_FALSE(Sdk().banner().visible());
    EXPECT_TRUE(CorvaneAdsManagers::IsWaitingBySpecialItem(b));

    // A banner that loads while locked is hidden at once.
    w->ShowBannerAd(bottom);
    world.Step(2);
    EXPECT_EQ(Sdk().banner().state(), engine::AdBanner::State::Loaded);
    EXPECT_FALSE(Sdk().banner().visible());

    // The last lock goes and the banner appears without another ShowBannerAd, because the wish was
    // kept all along.
    CorvaneAdsManagers::UnLockBanner(b);
    EXPECT_TRUE(Sdk().banner().visible());
}

TEST_F(Wrapper, ARewardPaysTheCallbackOnceAndARequestReplacesIt) {
    engine::AdSdkSettings ads;
    ads.appKey = kAppKey;
    // Makes the SDK report the reward twice for one video, to show that the callback is used up by
    // the first report.
    ads.rewardedVideo.payouts = 2;
    Sdk().Configure(ads);
    CorvaneAdsManagers* w = Start();
    int first = 0, second = 0;
    w->ShowRewardAd([&first] { ++first; });
    // Made before any frame has run, this request takes the place of the first one, whose callback
    // is then dropped unpaid.
    w->ShowRewardAd([&second] { ++second; });
    world.Step(4);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(CountLines("ShowRewardVideo : Complete  "), 2u) << "both payouts arrive, one runs the callback";
    EXPECT_TRUE(world.log().Contains("RewardedVideoAdRewardedEvent, amount = 1 name = reward"));
}

TEST_F(Wrapper, DebugChannelFormatsLinesAndCanBeSwitchedOff) {
    CorvaneAdsManagers* w = Start();
    std::vector<std::string> heard;
    w->additionLogInfo = [&heard](const std::string& line) { heard.push_back(line); };
    w->ShowInterstitialHouseAd();
    // An assertion, not an expectation, because the next line reads heard[0].
    ASSERT_EQ(heard.size(), 1u);
    // rfind with position 0 matches only at the start of the line, so this is a prefix test that
    // leaves out the time that follows.
    EXPECT_EQ(heard[0].rfind("CorvaneAdsManagers.ShowInterstitialHouseAd --> Time:", 0), 0u) << heard[0];

    w->showDebugLog = false;
    world.log().Clear();
    // With the flag off the line reaches neither the listener, which stays at one entry, nor the
    // world's log.
    w->ShowInterstitialHouseAd();
    w->FetchAds();
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(CountLines("CorvaneAdsManagers."), 0u);
}

// Builds its own world without the fixture, so that the debug flag can be cleared before the
// wrapper starts the SDK.
TEST(WrapperDebugOff, AdaptersStayQuietWithoutTheDebugChannel) {
    engine::testing::World world;
    engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
    RegisterGameTypes(world.engine().types());
    engine::AdSdkSettings ads;
    ads.appKey = kAppKey;
    engine::AdMediationSdk::Current().Configure(ads);
    engine::GameObject* go = world.Create("wrapper");
    // Kept inactive while the component is added, so its start-up waits until showDebugLog has
    // been changed.
    go->SetActive(false);
    auto* w = go->AddComponent<CorvaneAdsManagers>();
    w->showDebugLog = false;
    // With no instance recorded, activation takes this component as the wrapper; a second one
    // beside an existing instance would be removed.
    CorvaneAdsManagers::_instance = nullptr;
    go->SetActive(true);
    EXPECT_TRUE(engine::AdMediationSdk::Current().initialised());
    EXPECT_FALSE(engine::AdMediationSdk::Current().adaptersDebug());
    EXPECT_FALSE(world.log().Contains("CorvaneAdsManagers."));
    // The content root is static and would outlast this test, so it is reset here by hand.
    engine::Content::SetRoot({});
}

// Ten minutes without fill: retries back off to about one a minute per format, and the game runs on.
TEST_F(Wrapper, NoFillForTenMinutesMakesABoundedNumberOfLoads) {
    engine::AdSdkSettings ads;
    ads.appKey = kAppKey;
    ads.interstitial.fill = false;
    ads.banner.fill = false;
    // Set before the wrapper exists, so that even its first loads come back without fill.
    Sdk().Configure(ads);
    CorvaneAdsManagers::Instance()->ShowBannerAd(BannerShowOptions());
    world.set_frameTime(0.1);
    world.Advance(600.0);
    // Each load attempt writes one fetch line, so the number of lines is the number of loads.
    const size_t interstitialLoads = CountLines("CorvaneAdsManagers.Fetch IntrstitialAd");
    const size_t bannerLoads = CountLines("CorvaneAdsManagers.Fetch FetchBannerAd");
    // 1, 2, 4, ... 32 s, then one a minute: about 16 in ten minutes.
    EXPECT_GE(interstitialLoads, 10u);
    // The doubling waits add up to 1 + 2 + 4 + 8 + 16 + 32 = 63 s, and the remaining 537 s have
    // room for eight waits of a minute. The upper bound catches a retry loop without back-off, the
    // lower one a loop that stops.
    EXPECT_LE(interstitialLoads, 20u);
    EXPECT_GE(bannerLoads, 10u);
    EXPECT_LE(bannerLoads, 20u);
    EXPECT_TRUE(CorvaneAdsManagers::IsWantShowShowBanner()) << "retries keep the banner wanted";

    // Once the network fills again, the next retry within the minute loads an interstitial.
    Sdk().settings().interstitial.fill = true;
    // One second more than the longest wait, so at least one retry falls into this stretch.
    world.Advance(61.0);
    ASSERT_TRUE(CorvaneAdsManagers::IsInterstitialAdReady());
}

}  // namespace
}  // namespace game::ads_test
