#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/GameHost.h"
#include "platform/core/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Content.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/testing/TempFolder.h"
#include "promotion/PromotSystemManagers.h"
#include "services/AnalyticsEvent.h"
#include "services/CorvaneAdsManagers.h"
#include "services/LumetraSington.h"
#include "services/SDKComponent.h"
#include "services/SDKManager.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

struct Receiver : SDKComponent {
    int rewards = 0;
    void OnRewardAdCompleted() override { ++rewards; }
};

// The whole set of ad and analytics services in the real game host with its shipped
// settings: adverts show, rewards arrive, events are written, and not one log line carries
// the application key, the advertising id or the player's analytics id.
TEST(AdServicesInTheGame, RunWithoutWritingAnyKeyOrIdToTheLog) {
    SDKManager::firstInit = true;
    CorvaneAdsManagers::firstInit = true;
    PromotSystem::PromotSystemManagers::firstInit = true;
    engine::testing::TempFolder data;
    engine::LogCapture log;
    GameHost::Options options = test_support::ShippedGame(data);
    std::string appKey, advertisingId, userId;
    int rewards = 0;
    {
        GameHost host(options);
        ASSERT_TRUE(host.ok());
        SDKManager* hub = SDKManager::Instance();
        ASSERT_NE(hub, nullptr);
        host.Run(240, 1.0 / 60.0);  // the shipped latencies are a second or two
        // The analytics check takes its time on the wall clock, and a headless run of four
        // game seconds can be over before it has: the game keeps running until it is in.
        for (int i = 0; i < 2000 && !engine::AnalyticsSdk::Current().hasUserId(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            host.Run(1, 1.0 / 60.0);
        }
        ASSERT_TRUE(hub->IsInterstitialAdReady());
        ASSERT_TRUE(hub->IsRewardAdReady());
        SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "splashscreen", true);
        auto* receiver = engine::GameObject::Create("receiver")->AddComponent<Receiver>();
        engine::SceneGraph::Current().DontDestroyOnLoad(receiver->gameObject());
        hub->WatchRewardAd(receiver);
        hub->ShowBannerAd(BannerShowOptions());
        AnalyticsEvent::LogItemClickEvent("Car", "car1");
        host.Run(900, 1.0 / 60.0);
        rewards = receiver->rewards;
        appKey = engine::AdMediationSdk::Current().settings().appKey;
        advertisingId = engine::AdMediationSdk::Current().GetAdvertisingId();
        userId = engine::Prefs::GetString(LumetraSington::kUserIdPrefsKey, "");
    }
    EXPECT_EQ(rewards, 1);
    ASSERT_FALSE(appKey.empty());
    ASSERT_FALSE(advertisingId.empty());
    ASSERT_FALSE(userId.empty()) << "the analytics back-end was configured";
    EXPECT_TRUE(log.Contains("CorvaneAdsManagers.ShowInterstitialAds"));
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find(appKey), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(advertisingId), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(userId), std::string::npos) << entry.message;
    }
}

}  // namespace
}  // namespace game
