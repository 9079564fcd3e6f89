#include <gtest/gtest.h>

#include <string>

#include "app/DevHost.h"
#include "app/GameHost.h"
#include "dev/services/SDKBannarTest.h"
#include "dev/services/SDKDemoScene.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/UiTestInput.h"
#include "services/SDKBannerAdComponent.h"
#include "shell/scenes/ChangeScene.h"
#include "tests/support/ShippedGame.h"
#include "ui/dropdown/DropDownItem.h"
#include "ui/scroll/ScrollableText.h"

namespace game {
namespace {

// The ad test scenes of the development host, opened as `carpark-dev --scene NAME` opens them.
class AdTestScenes : public ::testing::Test {
protected:
    void Open(const char* scene) {
        GameHost::Options options = test_support::ShippedGame(data);
        options.startScene = scene;
        AddDevelopmentContent(options);
        host = std::make_unique<GameHost>(options);
        ASSERT_TRUE(host->ok());
        Run(0.1);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), scene);
    }
    void Run(double seconds) { host->Run(static_cast<int>(seconds * 60), 1.0 / 60.0); }
    static void Tap(const char* path) { ASSERT_TRUE(engine::UiTestInput::TapNamed(path)) << path; }
    static engine::AdBanner Banner() { return engine::AdMediationSdk::Current().banner(); }
    ~AdTestScenes() override {
        host.reset();
        engine::Content::SetRoot({});
        ChangeScene::lastSceneName.clear();
        SDKDemoScene::count = 0;
    }
    engine::testing::TempFolder data;
    engine::LogCapture log;
    std::unique_ptr<GameHost> host;
};

// The console numbers each line with the lines it already holds, from 0, and mirrors the ad
// wrapper's lines; a watched video ends with its completion line.
TEST_F(AdTestScenes, TheConsoleNumbersTheWrappersLinesAndReportsAWatchedVideo) {
    Open("AdsTestDemo");
    Run(3);  // the video loads meanwhile
    Tap("Canvas/ShowBanner");
    Tap("Canvas/RewardVideo");
    Run(3);
    auto* console = engine::GameObject::FindObjectOfType<ScrollableText>();
    ASSERT_NE(console, nullptr);
    ASSERT_GE(console->messages.size(), 3u);
    bool completed = false;
    const std::string white = "<color=#FFFFFFFF>";
    for (size_t i = 0; i < console->messages.size(); ++i) {
        const std::string& line = console->messages[i];
        ASSERT_EQ(line.rfind(white, 0), 0u) << line;
        // A line too long for the label goes on indented, without a number.
        if (line.compare(white.size(), 4, "    ") == 0) continue;
        EXPECT_EQ(line.compare(white.size(), std::to_string(i).size() + 4, std::to_string(i) + "--> "), 0) << line;
        completed = completed || line.find("OnRewardAdCompleted") != std::string::npos;
    }
    EXPECT_TRUE(completed);
    EXPECT_TRUE(log.Contains("Ad SDK: show rewarded video"));
}

// The bench's interstitial is the house one when its counter is exactly 1, else the
// mediation one; an empty test event sends only the empty-name error, and the count grows.
TEST_F(AdTestScenes, TheBenchPicksItsInterstitialByTheCounterAndCountsTestEvents) {
    Open("SDKDemoScene");
    EXPECT_TRUE(log.Contains("SDKDemoScene -> Start "));
    struct Case {
        int count;
        const char* kind;
    };
    for (const Case& c : {Case{0, "InterstitialAd"}, Case{1, "InterstitialHouseAd"}, Case{2, "InterstitialAd"}}) {
        SCOPED_TRACE(c.count);
        SDKDemoScene::count = c.count;
        log.Clear();
        Tap("Canvas/ShowAd");
        Run(0.1);
        EXPECT_TRUE(log.Contains(std::string("ShowInterstitialAds : True --> ad type :") + c.kind + ","));
    }
    SDKDemoScene::count = 4;
    log.Clear();
    Tap("Canvas/TestAnalytics");
    Run(0.1);
    EXPECT_EQ(SDKDemoScene::count, 5);
    const auto errors = log.Messages(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Error Empty Event Name. ", 0), 0u) << errors[0];
}

// A new size reloads the placement's banner at once; the same choice again only shows it.
TEST_F(AdTestScenes, TheBannerEditorReloadsOnANewSizeAndOnlyShowsOnTheSame) {
    Open("SDKBannarTest");
    Run(2);
    ASSERT_TRUE(Banner().visible());
    auto* size = engine::GameObject::Find("Canvas/Size")->GetComponent<DropDownItem>();
    auto* editor = engine::GameObject::FindObjectOfType<SDKBannarTest>();
    ASSERT_NE(size, nullptr);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(size->Value(), "SmartBanner");
    EXPECT_EQ(engine::GameObject::Find("Canvas/Edge")->GetComponent<DropDownItem>()->Value(), "Bottom");

    size->set_Value("Banner");
    EXPECT_EQ(Banner().state(), engine::AdBanner::State::Loading);
    EXPECT_EQ(editor->admobBannerLoader->ShowOption.Size, PromotSystem::PromotBannerType::Banner);
    Run(2);
    ASSERT_TRUE(Banner().visible());
    EXPECT_EQ(Banner().size(), engine::BannerSize::Standard);

    log.Clear();
    editor->ChangeAdmobBannerSizeType(size);
    EXPECT_EQ(Banner().state(), engine::AdBanner::State::Loaded);
    EXPECT_TRUE(log.Contains("Ad SDK: display banner"));
    EXPECT_FALSE(log.Contains("Ad SDK: load banner"));
}

}  // namespace
}  // namespace game
