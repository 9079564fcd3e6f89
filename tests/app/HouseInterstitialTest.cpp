#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "app/GameHost.h"
#include "platform/net/WebRequestSystem.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "promotion/PromotCache.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/ServerConnector.h"
#include "services/CorvaneAdsManagers.h"
#include "services/SDKManager.h"
#include "tests/support/GameServerLink.h"
#include "tests/support/LocalPromotionServer.h"
#include "tests/support/RunFrames.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

// The shipped game, pointed at the local promotion server: once the interstitial pictures of
// its promoted games are in the cache, the ad hub finds a house interstitial ready.
TEST(HouseInterstitial, TheShippedGameHasItReadyOnceItsPicturesAreCached) {
    test_support::LocalPromotionServer server;
    ASSERT_TRUE(server.ok()) << server.error();
    engine::testing::TempFolder data;
    SDKManager::firstInit = true;
    CorvaneAdsManagers::firstInit = true;
    PromotSystem::PromotSystemManagers::firstInit = true;
    PromotMoreGamesList::cachePreReadyToShow = false;
    GameHost host(test_support::ShippedGame(data));
    ASSERT_TRUE(host.ok());
    test_support::ConnectGameTo(server);

    auto runUntil = [&](const std::function<bool()>& done, double seconds) {
        return test_support::RunFramesUntil([&] { host.Run(1, 1.0 / 60.0); }, done, seconds);
    };
    auto hubReady = [] {
        SDKManager* hub = SDKManager::instance.get();
        return hub && hub->IsInterstitialHouseAdReady();
    };
    // Nothing is ready before the promoted list and its pictures are there.
    ASSERT_TRUE(runUntil([] { return SDKManager::instance.get() != nullptr; }, 10));
    EXPECT_FALSE(hubReady());
    ASSERT_TRUE(runUntil(hubReady, 20)) << "the house interstitial never became ready";

    // Ready means cached: the shown game's interstitial picture is in the cache folder.
    PromotSystem::PromotSystemManagers* manager = PromotSystem::PromotSystemManagers::_instance.get();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->promotInterstitialResourceReadyGames.empty());
    const auto game = manager->GetPromotInterstitialInfo(nullptr);
    ASSERT_NE(game, nullptr);
    const auto picture = game->GetResource(PromotSystem::PromotResourceType::InterstitialHouseAd, false);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(std::filesystem::exists(PromotSystem::PromotCache::CachesDir() + picture->GetCacheFileName()));
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game
