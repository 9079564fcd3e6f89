/*
 * Runs the shipped game frame by frame against a local promotion server and checks that its house
 * adverts appear, answer taps, play their clip and stay within their request budget. A test calls
 * Start, which brings up the server and then the host, and then RunUntil, which steps frames until
 * a condition holds. State is read from the manager and hub singletons, and outgoing traffic from
 * the server's own request log. The last test repeats this once for each server fault and then
 * inspects the files left on disk.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "platform/app/Application.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/net/WebRequestSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Content.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestInput.h"
#include "platform/video/VideoPlayer.h"
#include "promotion/PromotCache.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/ServerConnector.h"
#include "promotion/video/PromotVideoPlayer.h"
#include "promotion/windows/PromotBanner.h"
#include "promotion/windows/PromotFullScreenInterstital.h"
#include "promotion/windows/PromotInterstital.h"
#include "services/BannerShowOptions.h"
#include "services/CorvaneAdsManagers.h"
#include "services/SDKManager.h"
#include "tests/support/FixtureClips.h"
#include "tests/support/LocalPromotionServer.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

using PromotSystem::PromotSystemManagers;

// The shipped game in a level against the local promotion server, with the mediation network
// filling nothing, so every advert the game asks for is a house one.
class HouseWindowsGame : public ::testing::Test {
protected:
    // The game against a server with these options (a fault mode, for instance).
    void Start(const test_support::LocalPromotionServer::Options& serverOptions = {}) {
        server = std::make_unique<test_support::LocalPromotionServer>(serverOptions);
        ASSERT_TRUE(server->ok()) << server->error();
        // These flags are static and so outlive a host. They are put back before the new host is
        // built, otherwise a second game in the same process would start with the values the first
        // one left.
        SDKManager::firstInit = true;
        CorvaneAdsManagers::firstInit = true;
        PromotSystemManagers::firstInit = true;
        PromotMoreGamesList::cachePreReadyToShow = false;
        auto options = test_support::ShippedGame(data);
        options.startScene = "ingame";
        host = std::make_unique<GameHost>(options);
        // The settings come from a file, but the port and certificate bundle belong to the server
        // started above, so they are overwritten before Configure. That is why the server has to
        // be up first, and why this is done before the fixture runs a frame.
        auto settings = PromotSystem::PromotServerSettings::Load(test_support::LocalPromotionServer::SettingsPath());
        settings.port = server->port();
        settings.caBundle = server->caBundle();
        PromotSystem::ServerConnector::Configure(settings);
        engine::AdMediationSdk::Current().settings().interstitial.fill = false;
        engine::AdMediationSdk::Current().settings().banner.fill = false;
    }
    // A destructor's body runs before the members are destroyed, so the content root is cleared
    // while the host still exists.
    ~HouseWindowsGame() override { engine::Content::SetRoot({}); }

    // The limit is in real seconds while frameTime is game time, so the two are independent: with
    // frameTime 0.25, 61 seconds of game time take about 244 frames. No frame is run if the
    // condition already holds, and it is tested once more at the end so that a change made by the
    // last frame counts.
    bool RunUntil(const std::function<bool()>& done, double seconds, double frameTime = 1.0 / 60.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine::WebRequestSystem::Current().WaitForActivity(2);
            host->Run(1, frameTime);
        }
        return done();
    }
    static PromotSystemManagers* Manager() { return PromotSystemManagers::_instance.get(); }
    static SDKManager* Hub() { return SDKManager::instance.get(); }
    // Compares the whole path. A logged request without one reads as empty and matches no real
    // path.
    bool Sent(const std::string& path) const {
        for (const auto& r : server->Requests())
            if (r.value("path", "") == path) return true;
        return false;
    }
    // The download button the view drew for its game.
    static engine::GameObject* ShownDownloadButton(PromotSystem::PromotDetailFillItem* view) {
        // Free buttons are searched before paid ones. A button under a hidden parent does not
        // count, and null means that neither list shows one.
        for (const auto* list : {&view->freeDownLoadButtons, &view->payforDownLoadButtons})
            for (const auto& b : *list)
                if (b && b->activeInHierarchy()) return b.get();
        return nullptr;
    }

    // Members are destroyed in reverse order, so the host goes first, then its data folder, and
    // the server last. Keep this order: the game must not outlive the folder and server it uses.
    std::unique_ptr<test_support::LocalPromotionServer> server;
    engine::testing::TempFolder data;
    std::unique_ptr<GameHost> host;
};

// Goes through two rounds: the first show and tap must open the store, and the second, after a
// minute of game time, must release the statistics.
TEST_F(HouseWindowsGame, AWonLevelsInterstitialIsTheHouseOneAndItsTapsReachTheServerAndTheStore) {
    Start();
    ASSERT_TRUE(host->ok());
    ASSERT_TRUE(RunUntil([] { return Hub() && Hub()->IsInterstitialHouseAdReady(); }, 30));
    ASSERT_NE(PromotMoreGamesList::Instance(), nullptr);
    PromotMoreGamesList::Instance()->set_readyToShow(false);  // the list dialog is not ready

    engine::NotificationCenter::Default().PostNotification(nullptr, "MissionComplete");
    ASSERT_TRUE(RunUntil([] { return Manager()->InShowingInterstitalTypePromotItem(); }, 5));
    auto* window = dynamic_cast<PromotSystem::PromotInterstital*>(Manager()->currentPromotInterstital.get());
    ASSERT_NE(window, nullptr);
    // The same view is read again after the window is closed and shown a second time, so the test
    // relies on the manager reusing this window.
    PromotSystem::PromotDetailFillItem* view = window->detailItem.get();
    ASSERT_NE(view->gameInfo, nullptr);
    EXPECT_TRUE(RunUntil([&] { return view->imageInfos[0].image->sprite != nullptr; }, 10)) << "its picture";

    engine::GameObject* download = ShownDownloadButton(view);
    ASSERT_NE(download, nullptr);
    // The list of opened addresses keeps growing, so the count before the tap is what proves that
    // the tap opened exactly one.
    const size_t opened = engine::Application::openedURLs().size();
    ASSERT_TRUE(engine::UiTestInput::Tap(download));
    host->Run(1, 1.0 / 60.0);
    ASSERT_EQ(engine::Application::openedURLs().size(), opened + 1);
    // Takes everything after "id=", the 3 being the length of that marker: an address ending in
    // "?id=abc" gives "abc". The opened address only has to contain it, so it may carry other
    // parameters.
    const std::string storeId = view->gameInfo->url.substr(view->gameInfo->url.find("id=") + 3);
    EXPECT_NE(engine::Application::openedURLs().back().find(storeId), std::string::npos);

    engine::Transform* close = window->transform()->Find("Root/View/Close");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(engine::UiTestInput::Tap(close->gameObject()));
    host->Run(1, 1.0 / 60.0);
    EXPECT_FALSE(Manager()->InShowingInterstitalTypePromotItem());

    // Statistics leave at most once a minute, the first time a minute after start-up, with the
    // next impression or tap: a later show and tap send everything recorded.
    ASSERT_TRUE(RunUntil([] { return engine::Time::unscaledTime() > 61.0f; }, 30, 0.25));
    // A show and a tap have been recorded by now and the minute is over, yet nothing may have
    // left: time passing does not send them, the next show or tap does.
    EXPECT_FALSE(Sent("/statistic/resource/show"));
    EXPECT_FALSE(Sent("/statistic/resource/click"));
    Manager()->ShowInterstitialAds();
    host->Run(1, 1.0 / 60.0);
    ASSERT_NE(ShownDownloadButton(view), nullptr);
    ASSERT_TRUE(engine::UiTestInput::Tap(ShownDownloadButton(view)));
    EXPECT_TRUE(RunUntil([&] { return Sent("/statistic/resource/show") && Sent("/statistic/resource/click"); }, 10));
}

TEST_F(HouseWindowsGame, TheFullScreenWindowPlaysTheCachedClip) {
    Start();
    ASSERT_TRUE(RunUntil([] { return Manager() && Manager()->IsPromotFullScreenInterstitialReady(); }, 30));
    Manager()->ShowFullScreenInterstitialAds();
    auto* window =
        dynamic_cast<PromotSystem::PromotFullScreenInterstital*>(Manager()->currentPromotFullScreenInterstital.get());
    ASSERT_NE(window, nullptr);
    auto* player = window->GetComponentInChildren<PromotSystem::PromotVideoPlayer>(true);
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(RunUntil([&] { return player->isPlaying(); }, 15)) << "the clip is downloaded and played";
    EXPECT_EQ(player->videoRawImage->texture, player->videoCtrl->texture());
    const auto& clip = test_support::FixtureClips()[0];  // the only game with a full-screen picture has it
    EXPECT_NE(player->videoFilePath.find("4_117.mp4"), std::string::npos) << player->videoFilePath;
    // Video decoding does not give colours back exactly, so red and blue may each be off by up to
    // 12.
    const auto frame = player->videoCtrl->texture()->GetPixel32(80, 45);
    EXPECT_NEAR(frame.r, clip.first.r, 12);
    EXPECT_NEAR(frame.b, clip.first.b, 12);
}

TEST_F(HouseWindowsGame, ABannerAskedInTheLevelIsTheHouseBannerAtThatEdgeOverTheHud) {
    Start();
    ASSERT_TRUE(RunUntil([] { return Hub() && Manager() && Manager()->IsPromotBannerReady(); }, 30));
    // Asked through the hub, not the manager, so the request takes the game's usual way and ends
    // at the house banner because the network has none.
    Hub()->ShowBannerAd(BannerShowOptions(BannerShowOptions::kBottom, PromotSystem::PromotBannerType::Banner));
    ASSERT_TRUE(RunUntil([] { return PromotSystemManagers::IsInShowingBanner(); }, 10));
    host->Run(2, 1.0 / 60.0);
    auto* banner = dynamic_cast<PromotSystem::PromotBanner*>(Manager()->currentPromotBannerItem.get());
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->itemRoot->activeInHierarchy());
    EXPECT_EQ(banner->nowPosition, PromotSystem::PromotBannerPosition::Botton);
    const auto corners = banner->detailItem->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(corners[0].y, 0.0f, 0.5f) << "at the bottom edge";
    // Corners 0 and 2 lie diagonally opposite, so their mean x is the centre: 480 and 800 would
    // give 640.
    EXPECT_NEAR((corners[0].x + corners[2].x) / 2, 640.0f, 0.5f) << "centred";
}

// Each fault gets a new server and host, but the data folder belongs to the fixture, so files left
// under one fault are still there for the next.
TEST_F(HouseWindowsGame, AFaultyServerLeavesTheWindowsWaitingOrShowingValidGamesFromTheCacheOnly) {
    for (const char* fault : {"forbidden", "bad-md5", "expired", "slow", "odd-names"}) {
        SCOPED_TRACE(fault);
        test_support::LocalPromotionServer::Options options;
        options.fault = fault;
        Start(options);
        // An ASSERT that fails inside Start only returns from Start. Without this check the loop
        // would go on with a null host.
        if (HasFatalFailure()) return;
        // The condition never holds, so this plays for four real seconds, and the result is of no
        // interest.
        RunUntil([] { return false; }, 4.0);
        PromotSystemManagers* manager = Manager();
        ASSERT_NE(manager, nullptr);
        manager->ShowInterstitialAds();
        host->Run(1, 1.0 / 60.0);
        // Showing no window is a valid outcome under a fault; a window that does show must get its
        // picture.
        if (manager->InShowingInterstitalTypePromotItem()) {
            auto* window = dynamic_cast<PromotSystem::PromotInterstital*>(manager->currentPromotInterstital.get());
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(RunUntil([&] { return window->detailItem->imageInfos[0].image->sprite != nullptr; }, 5))
                << "a window shows only a game whose picture is there";
            PromotSystem::PromotItem::Hide(window);
        }
        // What came from the server lies in the cache, under names the cache accepts.
        const std::filesystem::path cache = PromotSystem::PromotCache::CachesDir();
        for (const auto& root : {std::filesystem::path(data.path()), cache}) {
            // With an error code, a folder that does not exist ends the walk instead of throwing.
            std::error_code ec;
            for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
                 !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
                if (!it->is_regular_file()) continue;
                const std::string ext = it->path().extension().string();
                const bool fromServer = ext == ".png" || ext == ".mp4" || ext == ".jpg";
                // Searching backwards from position 0 is a prefix test, so files in subfolders of
                // the cache count as inside it.
                const bool inCache = it->path().parent_path() == cache.parent_path() / cache.filename() ||
                                     it->path().string().rfind(cache.string(), 0) == 0;
                if (fromServer) EXPECT_TRUE(inCache) << it->path();
                if (inCache) {
                    const std::string name = it->path().filename().string();
                    EXPECT_TRUE(name[0] == '.' || PromotSystem::PromotCache::IsValidFileName(name)) << name;
                }
            }
        }
        // Held-back retries and batched statistics: a handful of requests a minute of play, not
        // one a frame.
        const double minutes = engine::Time::unscaledTime() / 60.0;
        // The allowance grows with game time, not real time: after 30 seconds it is 10 + 1.5 =
        // 11.5, so 11 requests pass and 12 fail.
        EXPECT_LE(static_cast<double>(server->Requests().size()), 10.0 + 3.0 * minutes)
            << server->Requests().size() << " requests in " << minutes << " minutes";
        // The host goes before the next Start, which replaces the server first and would otherwise
        // leave the old game running without it.
        host.reset();
        engine::Content::SetRoot({});
    }
}

}  // namespace
}  // namespace game
