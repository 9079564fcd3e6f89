#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/DevHost.h"
#include "app/GameHost.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/data/Main.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/sound/SoundSetting.h"
#include "tests/support/OfflinePromotion.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

// The components placed on the shipped screens, tried there through the game host with
// scripted taps, and read back from the screen and the saved settings.
class PlacedScreens : public ::testing::Test {
protected:
    GameHost::Options Options(const std::string& scriptText, const std::string& scene = "Cover") {
        std::ofstream(script) << scriptText;
        GameHost::Options o = test_support::ShippedGame(data);
        o.startScene = scene;
        o.scriptFile = script;
        return o;
    }
    ~PlacedScreens() override {
        engine::Content::SetRoot({});
        ChangeScene::lastSceneName.clear();
    }
    static bool Active(const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    static engine::Toggle* ToggleAt(const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go ? go->GetComponent<engine::Toggle>() : nullptr;
    }
    void ExpectNoErrors() {
        std::vector<std::string> errors;
        for (std::string& line : test_support::ErrorsBesidesSceneSwitches(log))
            if (!test_support::IsOfflinePromotionLine(line)) errors.push_back(std::move(line));
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
    engine::testing::TempFolder data;
    std::string script = data / "placed.txt";
    engine::LogCapture log;
};

// The settings panel of the top bar: music switched off there is still off after a restart,
// on the panel and in the mixer.
TEST_F(PlacedScreens, SettingsPanelMusicOffSurvivesARestart) {
    const char* music = "Canvas/SettingPanel(Clone)/Box/Music";
    {
        GameHost host(Options("0.3 tapobject Canvas/TopBar/SettingButton\n1.0 tapobject Canvas/SettingPanel(Clone)/Box/Music\n"));
        ASSERT_TRUE(host.ok());
        host.Run(90, 1.0 / 60.0);
        ASSERT_NE(ToggleAt(music), nullptr);
        EXPECT_FALSE(ToggleAt(music)->isOn());
        EXPECT_TRUE(SoundSetting::MusicMuted());
    }
    GameHost again(Options("0.3 tapobject Canvas/TopBar/SettingButton\n"));
    ASSERT_TRUE(again.ok());
    again.Run(60, 1.0 / 60.0);
    ASSERT_NE(ToggleAt(music), nullptr);
    EXPECT_FALSE(ToggleAt(music)->isOn());
    EXPECT_TRUE(ToggleAt("Canvas/SettingPanel(Clone)/Box/Sound")->isOn());
    EXPECT_TRUE(SoundSetting::MusicMuted());
    ExpectNoErrors();
}

// The Cover's rate button opens the store's rating page and remembers that it did.
TEST_F(PlacedScreens, TheCoversRateButtonOpensTheRatingPage) {
    GameHost host(Options("1.0 tapobject Canvas/Rate\n"));
    ASSERT_TRUE(host.ok());
    host.Run(600, 1.0 / 60.0);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Cover");
    EXPECT_EQ(engine::Prefs::GetInt("ratemeDisabled", 0), 1);
    EXPECT_TRUE(log.Contains("app Page:", engine::LogType::Log));
    ExpectNoErrors();
}

// The shop panel's tabs: each tab button brings its page forward and lights itself; the other
// page goes and its button dims.
TEST_F(PlacedScreens, TheShopPanelsTabsSwitchPages) {
    const std::string panel = "Canvas/ShopPanle(Clone)/Box/";
    GameHost host(Options("0.3 tapobject Canvas/TopBar/ShopButton\n1.0 tapobject " + panel + "Tabs/EarnTab\n" +
                          "1.8 tapobject " + panel + "Tabs/CoinsTab\n"));
    ASSERT_TRUE(host.ok());
    struct Step {
        int frames;
        bool coins;  // the coins page shows (else the earn page)
    };
    for (const Step& s : {Step{90, false}, Step{48, true}}) {
        host.Run(s.frames, 1.0 / 60.0);
        SCOPED_TRACE(s.coins ? "coins" : "earn");
        EXPECT_EQ(Active((panel + "CoinsPage").c_str()), s.coins);
        EXPECT_EQ(Active((panel + "EarnPage").c_str()), !s.coins);
        EXPECT_EQ(Active((panel + "Tabs/CoinsTab/SelectedImage").c_str()), s.coins);
        EXPECT_EQ(Active((panel + "Tabs/EarnTab/SelectedImage").c_str()), !s.coins);
    }
    ExpectNoErrors();
}

// The shop's video bonus pays its coins through the shop, then waits out its cooldown: the
// watch button gives way to the countdown, which survives in the saved settings.
TEST_F(PlacedScreens, TheShopsVideoBonusPaysThenCoolsDown) {
    GameHost host(Options("scene Cover\n1.0 tapobject Canvas/Play\n"
                          "scene Garage\n1.0 tapobject Canvas/TopBar/CoinBar\n"
                          "scene Shop\n6.0 tapobject Canvas/Bonus/Watch/WatchButton\n"));
    ASSERT_TRUE(host.ok());
    int coinsBefore = -1;
    for (int i = 0; i < 60 * 40 && engine::SceneManager::GetActiveScene().name() != "Shop"; ++i) host.Run(1, 1.0 / 60.0);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Shop");
    coinsBefore = Main::Sington()->GetUserData()->money();
    host.Run(60 * 10, 1.0 / 60.0);
    EXPECT_EQ(Main::Sington()->GetUserData()->money(), coinsBefore + 100);
    EXPECT_EQ(engine::Prefs::GetInt("shopBonusCanWatch", 1), 0);
    EXPECT_FALSE(Active("Canvas/Bonus/Watch/WatchButton"));
    EXPECT_TRUE(Active("Canvas/Bonus/Watch/WaitButton"));
    auto* countdown = engine::GameObject::Find("Canvas/Bonus/Watch/WaitButton/Text")->GetComponent<engine::Text>();
    EXPECT_TRUE(countdown->text == "09:59" || countdown->text == "09:58") << countdown->text;
    ExpectNoErrors();
}

// The development samples open in the development host without an error; the message-box
// sample shows its tip.
TEST_F(PlacedScreens, TheMenuSamplesOpenInTheDevelopmentHost) {
    GameHost::Options o = Options("0.5 tapobject Canvas/OkTip\n", "MenuSamples");
    AddDevelopmentContent(o);
    GameHost host(o);
    ASSERT_TRUE(host.ok());
    host.Run(90, 1.0 / 60.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MenuSamples");
    EXPECT_TRUE(log.Contains("this is a tip!", engine::LogType::Log) || engine::GameObject::Find("MessageBox(Clone)"));
    ExpectNoErrors();
}

}  // namespace
}  // namespace game
