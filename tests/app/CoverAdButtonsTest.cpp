#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Content.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/testing/TempFolder.h"
#include "shell/scenes/ChangeScene.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

// The Cover's ad, store and social buttons, tapped through the game host. The taps come after
// the first 11 s, before which the analytics layer holds its events back (and says so).
class CoverAdButtons : public ::testing::Test {
protected:
    GameHost::Options Options(const std::string& scriptText) {
        return test_support::ScriptedShippedGame(data, script, "scene Cover\n" + scriptText, "Cover");
    }
    ~CoverAdButtons() override {
        engine::Content::SetRoot({});
        ChangeScene::lastSceneName.clear();
    }
    static bool Active(const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    static bool BannerVisible() { return engine::AdMediationSdk::Current().banner().visible(); }
    std::string AnalyticsEvents() const {
        std::ifstream in(data.path() / "analytics" / "events.jsonl");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    void ExpectNoErrors() { EXPECT_EQ(test_support::ErrorsOfAnOfflineRun(log), std::vector<std::string>{}); }
    engine::testing::TempFolder data;
    std::string script = data / "cover.txt";
    engine::LogCapture log;
};

// Each link button opens its page, the store's under its own scheme.
TEST_F(CoverAdButtons, TheLinkButtonsOpenTheirPages) {
    GameHost host(Options("12.0 tapobject Canvas/StoreApp\n12.5 tapobject Canvas/Twitter\n"
                          "13.0 tapobject Canvas/Facebook\n13.5 tapobject Canvas/Settings\n"
                          "14.5 tapobject Canvas/SettingDrawer/Extras/Rate\n"
                          "15.5 tapobject Canvas/SettingDrawer/Extras/MoreGames\n"));
    ASSERT_TRUE(host.ok());
    host.Run(60 * 16, 1.0 / 60.0);
    EXPECT_EQ(engine::Application::openedURLs(),
              (std::vector<std::string>{"market://details?id=com.example.trucktown", "https://twitter.com/carparkgames",
                                        "https://www.facebook.com/carparkgames", "market://details?id=com.example.carpark",
                                        "market://search?q=pub:Carpark%20Games"}));
    const std::string events = AnalyticsEvents();
    EXPECT_NE(events.find("OpenTwitterWebsite"), std::string::npos) << events;
    EXPECT_NE(events.find("OpenFacebookWebsite"), std::string::npos) << events;
    ExpectNoErrors();
}

// "New game" shows the house-ad panel in its not-ready look (no house interstitial is ever
// preloaded) over the banner, which hides while the panel is up and comes back when it closes.
TEST_F(CoverAdButtons, TheNewGamePanelCoversTheBannerUntilClosed) {
    GameHost host(Options("12.0 tapobject Canvas/NewGame\n13.0 tapobject Canvas/NewGamePanel/Root/Box/Close\n"));
    ASSERT_TRUE(host.ok());
    host.Run(60 * 12 - 10, 1.0 / 60.0);
    EXPECT_FALSE(Active("Canvas/NewGamePanel/Root"));
    EXPECT_TRUE(BannerVisible());
    host.Run(30, 1.0 / 60.0);
    EXPECT_TRUE(Active("Canvas/NewGamePanel/Root/Box/NotReady"));
    EXPECT_FALSE(Active("Canvas/NewGamePanel/Root/Box/Play"));
    EXPECT_FALSE(BannerVisible());
    host.Run(60, 1.0 / 60.0);
    EXPECT_FALSE(Active("Canvas/NewGamePanel/Root"));
    EXPECT_TRUE(BannerVisible());
    EXPECT_NE(AnalyticsEvents().find("HouseAdNewsPanel_coverready:FalseGameLink:"), std::string::npos) << AnalyticsEvents();
    ExpectNoErrors();
}

// The gift button shows its lit look once an interstitial is ready; a tap shows it, which
// leaves none ready until the next one loads.
TEST_F(CoverAdButtons, TheGiftButtonFollowsTheInterstitialsReadiness) {
    GameHost host(Options("12.0 tapobject Canvas/AdGift/On\n"));
    ASSERT_TRUE(host.ok());
    host.Run(10, 1.0 / 60.0);
    EXPECT_TRUE(Active("Canvas/AdGift/Off"));
    EXPECT_FALSE(Active("Canvas/AdGift/On"));
    host.Run(60 * 12, 1.0 / 60.0);  // loaded within 1.5 s, tapped at 12 s
    EXPECT_TRUE(log.Contains("Ad SDK: show interstitial", engine::LogType::Log));
    EXPECT_TRUE(Active("Canvas/AdGift/Off"));
    host.Run(60 * 2, 1.0 / 60.0);  // the next one is ready 1.5 s after the first closed
    EXPECT_TRUE(Active("Canvas/AdGift/On"));
    EXPECT_FALSE(Active("Canvas/AdGift/Off"));
    ExpectNoErrors();
}

}  // namespace
}  // namespace game
