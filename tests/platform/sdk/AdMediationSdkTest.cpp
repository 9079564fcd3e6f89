/*
 * Plays whole ad cycles against an ad SDK whose answers are set by the test, and compares the
 * events it sends with expected lists. A test chooses how an ad format behaves, calls the SDK,
 * steps the world and takes the new entries from the log; answers arrive on a later frame than the
 * call. Settings have to be in place before the load or show they should affect. Taking the
 * entries also empties the view for the next check, so the order of steps and reads matters.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/runtime/Time.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/testing/World.h"
#include "tests/platform/sdk/AdEventLog.h"

namespace engine {
namespace {

using testing_support::AdEventLog;
using Texts = std::vector<std::string>;

// The log is searched for this exact text, so it must not be one that ordinary messages contain.
constexpr const char* kKey = "k3y-under-test";
const std::vector<std::string> kUnits{"rewardedvideo", "interstitial", "banner"};

class AdSdk : public ::testing::Test {
protected:
    void Start() {
        sdk.EnableClientSideCallbacks();
        // A failed ASSERT leaves only this helper, so the calling test would still go on.
        ASSERT_TRUE(sdk.Init(kKey, kUnits));
    }
    // Start, and swallow the rewarded video's first availability answer.
    void StartSettled() {
        Start();
        // Init starts the first rewarded video load by itself, and its answer comes one frame
        // later.
        world.Step();
        log.TakeNew();
    }

    // Members are built in this order and depend on it: the SDK is fetched once the world stands,
    // and the log subscribes to the SDK's events.
    testing::World world;
    AdMediationSdk& sdk = AdMediationSdk::Current();
    AdEventLog log{sdk.events()};
};

TEST_F(AdSdk, InterstitialCycleArrivesOnLaterFramesInOrder) {
    StartSettled();
    sdk.LoadInterstitial();
    const int loadFrame = Time::frameCount();
    EXPECT_TRUE(log.TakeNew().empty()) << "nothing may arrive inside the call";
    EXPECT_FALSE(sdk.IsInterstitialReady());

    world.Step();
    EXPECT_EQ(log.TakeNew(), Texts{"interstitialReady"});
    EXPECT_GT(log.entries().back().frame, loadFrame);
    EXPECT_TRUE(sdk.IsInterstitialReady());

    // A wrapper fetches the next one from its closed handler; that answer must still wait
    // for a later frame than the delivery that asked for it.
    int closedFrame = 0;
    sdk.events().interstitialClosed.AddListener([&] {
        closedFrame = Time::frameCount();
        sdk.LoadInterstitial();
    });
    sdk.ShowInterstitial();
    EXPECT_FALSE(sdk.IsInterstitialReady()) << "a show uses the ad up at once";
    EXPECT_TRUE(log.TakeNew().empty());

    world.Step();
    EXPECT_EQ(log.TakeNew(), (Texts{"interstitialOpened", "interstitialShowSucceeded", "interstitialClosed"}));
    world.Step();
    EXPECT_EQ(log.TakeNew(), Texts{"interstitialReady"});
    EXPECT_GT(log.entries().back().frame, closedFrame);
    // A rewarded video reloads by itself after a show, but an interstitial does not, so nothing
    // more may arrive without another load.
    world.Step(30);
    EXPECT_TRUE(log.TakeNew().empty());
}

TEST_F(AdSdk, RewardedCycleReportsAvailabilityPaysAndReloads) {
    Start();
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
    world.Step();
    EXPECT_EQ(log.TakeNew(), Texts{"rewardedVideoAvailabilityChanged(true)"});
    ASSERT_TRUE(sdk.IsRewardedVideoAvailable());

    // Has to be set before the show, because showing the video is what starts the next load.
    sdk.settings().rewardedVideo.latencySeconds = 1.0;  // the next video takes a second to load
    sdk.settings().rewardedPlacement = {"garage", "Coins", 50};
    sdk.ShowRewardedVideo();
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
    EXPECT_TRUE(log.TakeNew().empty());

    world.Step();
    EXPECT_EQ(log.TakeNew(), (Texts{"rewardedVideoOpened", "rewardedVideoAvailabilityChanged(false)",
                                    "rewardedVideoStarted", "rewardedVideoEnded",
                                    "rewardedVideoRewarded(garage 50 Coins)", "rewardedVideoClosed"}));
    world.Advance(0.9);
    EXPECT_TRUE(log.TakeNew().empty());
    // Together with the 0.9 s before, 1.1 s have passed, just over the one-second latency.
    world.Advance(0.2);
    EXPECT_EQ(log.TakeNew(), Texts{"rewardedVideoAvailabilityChanged(true)"});
    EXPECT_TRUE(sdk.IsRewardedVideoAvailable());
}

TEST(AdSdkReadiness, InterstitialAnswersWhenAndHowTheSettingsSay) {
    // answerFrame counts the first frame after the call as 1, so a latency of three frames means
    // an answer on frame 4, and two seconds at 60 frames a second mean frame 120.
    struct Case {
        const char* name;
        AdFormatBehaviour behaviour;
        int answerFrame;  // frames after the call
        std::string answer;
        bool ready;
    };
    AdFormatBehaviour later3Frames;
    later3Frames.latencyFrames = 3;
    AdFormatBehaviour later2Seconds;
    later2Seconds.latencySeconds = 2.0;
    AdFormatBehaviour noFill;
    noFill.fill = false;
    AdFormatBehaviour failing;
    failing.loadFailure = AdError{520, "Server error"};
    const Case cases[] = {
        {"now", {}, 1, "interstitialReady", true},
        {"three frames later", later3Frames, 4, "interstitialReady", true},
        {"two seconds later", later2Seconds, 120, "interstitialReady", true},
        {"never: no fill", noFill, 1, "interstitialLoadFailed(101 No fill)", false},
        {"never: configured failure", failing, 1, "interstitialLoadFailed(520 Server error)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case gives an SDK that has not been initialised, since a second Init on
        // the same one is refused.
        testing::World world;
        AdMediationSdk& sdk = AdMediationSdk::Current();
        sdk.settings().interstitial = c.behaviour;
        ASSERT_TRUE(sdk.Init(kKey, {"interstitial"}));
        // Only the interstitial unit is initialised, so no rewarded availability shows up in this
        // log.
        AdEventLog log(sdk.events());
        sdk.LoadInterstitial();
        // Stops one frame short of the answer: for answerFrame 4 that is three quiet frames, and
        // then the single step below must bring it.
        for (int frame = 1; frame < c.answerFrame; ++frame) world.Step();
        EXPECT_TRUE(log.TakeNew().empty()) << "answered early";
        world.Step();
        EXPECT_EQ(log.TakeNew(), Texts{c.answer});
        EXPECT_EQ(sdk.IsInterstitialReady(), c.ready);
        EXPECT_FALSE(world.log().Contains(kKey));
    }
}

TEST_F(AdSdk, FailedShowsReportTheirErrorAndOpenNothing) {
    StartSettled();
    // Nothing was loaded, so the show fails with 102, reported as an event on the next frame.
    sdk.ShowInterstitial();
    world.Step();
    EXPECT_EQ(log.TakeNew(), Texts{"interstitialShowFailed(102 No interstitial is ready)"});

    sdk.LoadInterstitial();
    world.Step();
    log.TakeNew();
    sdk.settings().interstitial.showFailure = AdError{7, "Player gone"};
    sdk.ShowInterstitial();
    world.Step();
    EXPECT_EQ(log.TakeNew(), Texts{"interstitialShowFailed(7 Player gone)"});
    // A failed show still uses up the interstitial, while the rewarded video below stays available
    // after the same kind of failure.
    EXPECT_FALSE(sdk.IsInterstitialReady());

    sdk.settings().rewardedVideo.showFailure = AdError{8, "Video broken"};
    sdk.ShowRewardedVideo();
    world.Step();
    EXPECT_EQ(log.TakeNew(), Texts{"rewardedVideoShowFailed(8 Video broken)"});
    EXPECT_TRUE(sdk.IsRewardedVideoAvailable()) << "a video that never played stays available";

    sdk.settings().rewardedVideo.showFailure.reset();
    // The video already loaded still plays; it is its replacement that gets no fill, which leaves
    // nothing for the second show.
    sdk.settings().rewardedVideo.fill = false;
    sdk.ShowRewardedVideo();
    world.Step(5);
    log.TakeNew();
    sdk.ShowRewardedVideo();
    world.Step();
    EXPECT_EQ(log.TakeNew(), Texts{"rewardedVideoShowFailed(102 No rewarded video is available)"});
}

TEST_F(AdSdk, RewardedVideoCanPayTwiceForOneShow) {
    sdk.settings().rewardedVideo.payouts = 2;
    StartSettled();
    sdk.ShowRewardedVideo();
    world.Step();
    Texts got = log.TakeNew();
    // Opened, availability false, started, ended, two payouts and closed make seven, so the
    // payouts sit at indexes 4 and 5.
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[4], "rewardedVideoRewarded(default 1 reward)");
    EXPECT_EQ(got[5], "rewardedVideoRewarded(default 1 reward)");
    EXPECT_EQ(got[6], "rewardedVideoClosed");
}

TEST_F(AdSdk, BannerShowsWhenLoadedUnlessHiddenAndAHideOutlastsTheLoad) {
    StartSettled();
    // Two frames of latency put the answer on the third frame, which is why the test steps three.
    sdk.settings().banner.latencyFrames = 2;
    sdk.LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    EXPECT_EQ(sdk.banner().state(), AdBanner::State::Loading);
    sdk.HideBanner();
    world.Step(3);
    EXPECT_EQ(log.TakeNew(), Texts{"bannerLoaded"});
    EXPECT_EQ(sdk.banner().state(), AdBanner::State::Loaded);
    EXPECT_FALSE(sdk.banner().visible()) << "the hide must survive the load completing";
    sdk.DisplayBanner();
    EXPECT_TRUE(sdk.banner().visible());

    sdk.HideBanner();
    sdk.DestroyBanner();
    EXPECT_EQ(sdk.banner().state(), AdBanner::State::None);
    EXPECT_FALSE(sdk.banner().hidden()) << "destroy clears the hide with the banner";
    sdk.LoadBanner(BannerSize::Standard, BannerPosition::Top);
    EXPECT_FALSE(sdk.banner().visible());
    world.Step(3);
    // The banner shows on loading without a call to DisplayBanner, which proves that the earlier
    // hide is gone.
    EXPECT_TRUE(sdk.banner().visible());
    EXPECT_EQ(sdk.banner().size(), BannerSize::Standard);
    EXPECT_EQ(sdk.banner().position(), BannerPosition::Top);
}

TEST_F(AdSdk, DestroyOrReloadVoidsTheLoadInFlight) {
    StartSettled();
    sdk.LoadBanner(BannerSize::Smart, BannerPosition::Top);
    // The load already asked for must not answer after the destroy, neither as loaded nor as
    // failed.
    sdk.DestroyBanner();
    world.Step();
    EXPECT_TRUE(log.TakeNew().empty());
    EXPECT_EQ(sdk.banner().state(), AdBanner::State::None);

    sdk.LoadBanner(BannerSize::Smart, BannerPosition::Top);
    sdk.LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
    world.Step();
    EXPECT_EQ(log.TakeNew(), Texts{"bannerLoaded"}) << "only the latest load answers";
    EXPECT_EQ(sdk.banner().size(), BannerSize::Standard);

    sdk.settings().banner.fill = false;
    // The banner from the previous load is still there at this point; a failed reload leaves no
    // banner at all rather than the old one.
    sdk.LoadBanner(BannerSize::Smart, BannerPosition::Top);
    world.Step();
    EXPECT_EQ(log.TakeNew(), Texts{"bannerLoadFailed(101 No fill)"});
    EXPECT_EQ(sdk.banner().state(), AdBanner::State::None);
}

TEST_F(AdSdk, EveryOneOfTheTwentyTwoEventsIsReachable) {
    // By default a show sends no click and an interstitial pays nothing, so those events have to
    // be switched on.
    sdk.settings().interstitial.clickOnShow = true;
    sdk.settings().interstitial.payouts = 1;
    sdk.settings().rewardedVideo.clickOnShow = true;
    StartSettled();
    EXPECT_FALSE(sdk.ClickBanner()) << "no banner to tap yet";
    sdk.LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    sdk.LoadInterstitial();
    world.Step();
    log.TakeNew();

    // The argument decides where the tap leads: false presents and dismisses a screen, true sends
    // bannerLeftApplication instead.
    EXPECT_TRUE(sdk.ClickBanner(false));
    EXPECT_TRUE(sdk.ClickBanner(true));
    world.Step();
    EXPECT_EQ(log.TakeNew(), (Texts{"bannerClicked", "bannerScreenPresented", "bannerScreenDismissed",
                                    "bannerClicked", "bannerLeftApplication"}));

    // Both shows are asked for in the same frame, and their events come out one cycle after the
    // other, not mixed.
    sdk.ShowInterstitial();
    sdk.ShowRewardedVideo();
    world.Step();
    EXPECT_EQ(log.TakeNew(),
              (Texts{"interstitialOpened", "interstitialShowSucceeded", "interstitialClicked", "interstitialRewarded",
                     "interstitialClosed", "rewardedVideoOpened", "rewardedVideoAvailabilityChanged(false)",
                     "rewardedVideoStarted", "rewardedVideoClicked(default 1 reward)", "rewardedVideoEnded",
                     "rewardedVideoRewarded(default 1 reward)", "rewardedVideoClosed"}));

    // The 18 kinds seen so far lack the four failures. With no fill both loads fail; the
    // interstitial was used up by its last show and the rewarded video's replacement has not
    // answered yet, so both shows fail too.
    sdk.settings().interstitial.fill = false;
    sdk.settings().banner.fill = false;
    sdk.LoadInterstitial();
    sdk.ShowInterstitial();
    sdk.ShowRewardedVideo();
    sdk.LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    world.Step(2);

    std::set<std::string> kinds;
    // Cuts the payload off, so availability true and false count as one kind; a name without a
    // bracket is kept whole, since find then returns npos.
    for (const auto& e : log.entries()) kinds.insert(e.text.substr(0, e.text.find('(')));
    EXPECT_EQ(kinds.size(), 22u);
}

TEST_F(AdSdk, LoadsFailBeforeInitAndWithoutTheirUnit) {
    // A refused Init leaves the SDK uninitialised, so the later call with a key is still accepted.
    EXPECT_FALSE(sdk.Init("", kUnits));
    EXPECT_TRUE(world.log().Contains("application key is empty", LogType::Error));
    sdk.LoadInterstitial();
    sdk.LoadBanner(BannerSize::Smart, BannerPosition::Top);
    world.Step();
    EXPECT_EQ(log.TakeNew(), (Texts{"interstitialLoadFailed(100 The ad SDK is not initialised)",
                                    "bannerLoadFailed(100 The ad SDK is not initialised)"}));

    // An unknown unit only draws a warning and does not make Init fail.
    ASSERT_TRUE(sdk.Init(kKey, {"interstitial", "offerwall"}));
    EXPECT_TRUE(world.log().Contains("unknown ad unit \"offerwall\"", LogType::Warning));
    sdk.LoadBanner(BannerSize::Smart, BannerPosition::Top);
    // Ten frames give a rewarded availability answer time to show up if a load had been started
    // without its unit.
    world.Step(10);
    EXPECT_EQ(log.TakeNew(), Texts{"bannerLoadFailed(103 The ad unit banner was not initialised)"})
        << "and no rewarded availability without its unit";
    EXPECT_FALSE(sdk.Init(kKey, kUnits)) << "a second Init is refused";
}

TEST_F(AdSdk, NeitherTheKeyNorTheAdvertisingIdReachesTheLog) {
    // Debug goes on before Init, so what Init itself logs in this mode is searched as well.
    sdk.SetAdaptersDebug(true);
    const std::string id = sdk.GetAdvertisingId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(sdk.GetAdvertisingId(), id) << "stable for the run";
    Start();
    sdk.ValidateIntegration();
    sdk.LoadInterstitial();
    sdk.LoadBanner(BannerSize::Smart, BannerPosition::Top);
    world.Step();
    sdk.ShowInterstitial();
    sdk.ShowRewardedVideo();
    world.Step();
    // The refused second Init receives the key again, and whatever it logs is searched below too.
    sdk.Init(kKey, kUnits);

    EXPECT_TRUE(world.log().Contains("Ad SDK: event interstitial ready")) << "debug mode narrates";
    EXPECT_TRUE(world.log().Contains("Ad SDK integration check"));
    for (const auto& e : world.log().Entries()) {
        EXPECT_EQ(e.message.find(kKey), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find(id), std::string::npos) << e.message;
    }

    sdk.SetAdaptersDebug(false);
    // Without clearing, the messages from the debug phase would still match the last check.
    world.log().Clear();
    sdk.LoadInterstitial();
    world.Step();
    EXPECT_FALSE(world.log().Contains("Ad SDK: "));
}

}  // namespace
}  // namespace engine
