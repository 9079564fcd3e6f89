/*
 * Taps through the shipped menu by timed scripts and looks at it between the taps. Each test
 * writes its taps as text with a time in seconds, starts a host on the fixture's folder, and runs
 * a counted number of frames at 60 per second so that every check falls between two taps. The
 * frame counts and the script times therefore belong together: moving one means working out the
 * other again. The log is captured from before the host starts, and most tests end by comparing
 * its errors with an empty list.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameHost.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/sound/ButtonSound.h"
#include "shell/sound/SoundSetting.h"
#include "ui/WidgetManager.h"
#include "ui/controls/ButtonWithTwoState.h"
#include "ui/menus/Cover.h"
#include "ui/menus/SettingPanelW.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

using Tessaly::Widget::WidgetManager;
using Tessaly::Widget::WidgetName;

// The shipped menu driven through the game host by scripted taps, as a player would.
class MenuFlow : public ::testing::Test {
protected:
    // A second call within a test reuses the same data folder and script path, so a new host finds
    // what the earlier one saved but follows the new script.
    GameHost::Options Options(const std::string& scriptText, const std::string& scene = "Cover") {
        return test_support::ScriptedShippedGame(data, script, scriptText, scene);
    }
    ~MenuFlow() override {
        engine::Content::SetRoot({});
        ChangeScene::lastSceneName.clear();
    }
    // Null both when the object is not found and when it has no toggle.
    static engine::Toggle* ToggleAt(const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go ? go->GetComponent<engine::Toggle>() : nullptr;
    }
    engine::testing::TempFolder data;
    // Built from the folder above, so it must stay declared after it: members are initialised in
    // the order of their declaration.
    std::string script = data / "menu.txt";
    engine::LogCapture log;
};

TEST_F(MenuFlow, SoundSwitchedOffInTheMenuStaysOffAfterARestart) {
    {
        // The host lives in its own block so that it is gone before the second one starts on the
        // same folder. The 90 frames are 1.5 s, half a second past the last tap.
        GameHost host(Options("0.3 tapobject Canvas/Settings\n1.0 tapobject Canvas/SettingDrawer/Sound\n"));
        ASSERT_TRUE(host.ok());
        host.Run(90, 1.0 / 60.0);
        engine::Toggle* sound = ToggleAt("Canvas/SettingDrawer/Sound");
        ASSERT_NE(sound, nullptr);
        EXPECT_FALSE(sound->isOn());
        ASSERT_NE(engine::AudioManager::Instance(), nullptr);
        EXPECT_EQ(engine::AudioManager::Instance()->masterVolume(), 0.0f);
        EXPECT_TRUE(ToggleAt("Canvas/SettingDrawer/Music")->isOn());
    }
    // No taps this time, so a sound switch that is off can only come from what the first run
    // saved.
    GameHost again(Options(""));
    ASSERT_TRUE(again.ok());
    again.Run(10, 1.0 / 60.0);
    engine::Toggle* sound = ToggleAt("Canvas/SettingDrawer/Sound");
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->isOn());
    EXPECT_TRUE(ToggleAt("Canvas/SettingDrawer/Music")->isOn());
    ASSERT_NE(engine::AudioManager::Instance(), nullptr);
    EXPECT_EQ(engine::AudioManager::Instance()->masterVolume(), 0.0f);
    // The sound switch brings the master volume to 0 but leaves the playlist's own volume at 1;
    // the two switches must not move each other.
    EXPECT_EQ(engine::AudioManager::Instance()->playlistMasterVolume(), 1.0f);
    EXPECT_TRUE(SoundSetting::MixerMuted());
    EXPECT_EQ(test_support::ErrorsOfAnOfflineRun(log), std::vector<std::string>{});
}

// Music switched off in the menu stays off on the next screen: the Help scene's own audio
// manager starts its playlist, which waits paused for the switch, not playing at volume 0.
TEST_F(MenuFlow, MusicSwitchedOffInTheMenuStaysPausedOnTheHelpScreen) {
    GameHost host(Options("0.3 tapobject Canvas/Settings\n1.0 tapobject Canvas/SettingDrawer/Music\n"
                          "1.5 tapobject Canvas/SettingDrawer/Close\n2.2 tapobject Canvas/Help\n"));
    ASSERT_TRUE(host.ok());
    // 300 frames are 5 s, which leaves 2.8 s after the tap on Help for the scene to change.
    host.Run(300, 1.0 / 60.0);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Help");
    ASSERT_NE(engine::AudioManager::Instance(), nullptr);
    EXPECT_EQ(engine::AudioManager::Instance()->playlistMasterVolume(), 0.0f);
    EXPECT_EQ(engine::AudioManager::playlistState(), engine::PlaylistState::Paused);
    EXPECT_TRUE(SoundSetting::MusicMuted());
    EXPECT_EQ(test_support::ErrorsOfAnOfflineRun(log), std::vector<std::string>{});
}

TEST_F(MenuFlow, TheMenuStartsItsMusicAndItsSettingsDrawerOpensAndCloses) {
    GameHost host(Options("0.3 tapobject Canvas/Settings\n1.0 tapobject Canvas/SettingDrawer/Close\n"
                          "1.6 tapobject Canvas/Settings\n"));
    ASSERT_TRUE(host.ok());
    // 0.2 s, before the first tap at 0.3 s, so the music has started without any input.
    host.Run(12, 1.0 / 60.0);
    EXPECT_EQ(engine::AudioManager::currentPlaylistName(), "Cover");
    EXPECT_EQ(engine::AudioManager::playlistState(), engine::PlaylistState::Playing);
    auto* cover = engine::GameObject::FindObjectOfType<Cover>();
    ASSERT_NE(cover, nullptr);
    host.Run(36, 1.0 / 60.0);  // 0.8 s
    EXPECT_TRUE(cover->settingOpen());
    // The drawer is still found when it is closed, so its scale tells the state: 1 when open, 0
    // when closed.
    EXPECT_EQ(engine::GameObject::Find("Canvas/SettingDrawer")->transform()->localScale().x, 1.0f);
    host.Run(30, 1.0 / 60.0);  // 1.3 s
    EXPECT_FALSE(cover->settingOpen());
    EXPECT_EQ(engine::GameObject::Find("Canvas/SettingDrawer")->transform()->localScale().x, 0.0f);
    host.Run(36, 1.0 / 60.0);  // 1.9 s
    EXPECT_TRUE(cover->settingOpen());
    EXPECT_EQ(test_support::ErrorsOfAnOfflineRun(log), std::vector<std::string>{});
}

TEST_F(MenuFlow, TheTopBarOpensTheDailyAndSettingsPanelsAndTheShop) {
    GameHost host(Options("0.3 tapobject Canvas/TopBar/DailyButton\n"
                          "1.0 tapobject Canvas/TopBar/SettingButton\n"
                          "1.8 tapobject Canvas/SettingPanel(Clone)/Box/Close\n"
                          "2.5 tapobject Canvas/TopBar/ShopButton\n"));
    ASSERT_TRUE(host.ok());
    // The checks come at about 0.67, 1.33, 2.0 and 2.67 s, each after one tap and before the next.
    host.Run(40, 1.0 / 60.0);
    WidgetManager* stack = WidgetManager::Instance();
    ASSERT_NE(stack, nullptr);
    EXPECT_NE(stack->GetWidget(WidgetName::DailyPanel), nullptr);

    host.Run(40, 1.0 / 60.0);
    // Nothing tapped the daily panel shut: opening the settings took it off the stack.
    EXPECT_EQ(stack->GetWidget(WidgetName::DailyPanel), nullptr);
    auto* settings = dynamic_cast<SettingPanelW*>(stack->GetWidget(WidgetName::SettingPanel));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(engine::GameObject::Find("Canvas/TopBar/SettingButton/Open")->transform()->localScale().x, 1.0f);

    // The script's third tap finds the close button by this name, so a renamed panel would leave
    // that tap without its target.
    EXPECT_EQ(settings->gameObject()->name(), "SettingPanel(Clone)");

    host.Run(40, 1.0 / 60.0);  // closed by its own button
    EXPECT_EQ(stack->GetWidget(WidgetName::SettingPanel), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Canvas/TopBar/SettingButton/Open")->transform()->localScale().x, 0.0f);
    host.Run(40, 1.0 / 60.0);
    EXPECT_NE(stack->GetWidget(WidgetName::ShopPanle), nullptr);
    EXPECT_EQ(test_support::ErrorsOfAnOfflineRun(log), std::vector<std::string>{});
}

TEST_F(MenuFlow, TheDailyButtonFollowsItsPanelAndTheShopSwitchesItOff) {
    GameHost host(Options("0.3 tapobject Canvas/TopBar/DailyButton\n"
                          "0.9 tapobject Canvas/TopBar/DailyButton\n"
                          "1.5 tapobject Canvas/TopBar/DailyButton\n"
                          "2.1 tapobject Canvas/TopBar/ShopButton\n"));
    ASSERT_TRUE(host.ok());
    // The checks fall at 0.5, 1.1, 1.7 and 2.3 s, each 0.2 s after a tap: open, close, open again,
    // then the shop.
    host.Run(30, 1.0 / 60.0);
    engine::GameObject* button = engine::GameObject::Find("Canvas/TopBar/DailyButton");
    ASSERT_NE(button, nullptr);
    auto* daily = button->GetComponent<ButtonWithTwoState>();
    auto* image = button->GetComponent<engine::Image>();
    WidgetManager* stack = WidgetManager::Instance();
    EXPECT_NE(stack->GetWidget(WidgetName::DailyPanel), nullptr);
    // Panel and icon are checked side by side, since the button could show the wrong icon while
    // the panel itself is right.
    EXPECT_EQ(image->sprite, daily->iconOn);
    host.Run(36, 1.0 / 60.0);
    EXPECT_EQ(stack->GetWidget(WidgetName::DailyPanel), nullptr);
    EXPECT_EQ(image->sprite, daily->iconOff);
    host.Run(36, 1.0 / 60.0);
    EXPECT_EQ(image->sprite, daily->iconOn);
    host.Run(36, 1.0 / 60.0);  // the shop replaces the daily panel and switches its button off
    EXPECT_EQ(stack->GetWidget(WidgetName::DailyPanel), nullptr);
    EXPECT_NE(stack->GetWidget(WidgetName::ShopPanle), nullptr);
    EXPECT_EQ(image->sprite, daily->iconOff);
    EXPECT_EQ(test_support::ErrorsOfAnOfflineRun(log), std::vector<std::string>{});
}

// Every screen of the menu lies on the phone's screen.
TEST_F(MenuFlow, TheMenusButtonsLieOnTheScreen) {
    GameHost host(Options(""));
    ASSERT_TRUE(host.ok());
    host.Run(5, 1.0 / 60.0);
    auto* canvas = dynamic_cast<engine::RectTransform*>(engine::GameObject::Find("Canvas")->transform());
    ASSERT_NE(canvas, nullptr);
    // The canvas's own rectangle stands for the screen, so the test holds at whatever size the
    // canvas has.
    const engine::Rect screen = canvas->WorldRect();
    for (const char* path : {"Canvas/Play", "Canvas/Help", "Canvas/Settings", "Canvas/TopBar",
                             "Canvas/TopBar/DailyButton", "Canvas/TopBar/SettingButton", "Canvas/TopBar/ShopButton"}) {
        SCOPED_TRACE(path);
        engine::GameObject* go = engine::GameObject::Find(path);
        ASSERT_NE(go, nullptr);
        auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
        const engine::Rect r = rect->WorldRect();
        // Half a unit of slack keeps rounding in the layout from failing a button that sits
        // exactly on the edge.
        EXPECT_GE(r.xMin(), screen.xMin() - 0.5f);
        EXPECT_LE(r.xMax(), screen.xMax() + 0.5f);
        EXPECT_GE(r.yMin(), screen.yMin() - 0.5f);
        EXPECT_LE(r.yMax(), screen.yMax() + 0.5f);
    }
    auto* top = dynamic_cast<engine::RectTransform*>(engine::GameObject::Find("Canvas/TopBar")->transform());
    // Lying inside the screen is not enough for the bar: it must also touch the top edge and span
    // the full width.
    EXPECT_NEAR(top->WorldRect().yMax(), screen.yMax(), 0.5f);
    EXPECT_NEAR(top->WorldRect().width, screen.width, 0.5f);
}

TEST_F(MenuFlow, HelpLeadsFromTheMenuAndOnToTheGarage) {
    GameHost host(Options("0.3 tapobject Canvas/Help\n2.5 tapobject Canvas/Play\n"));
    ASSERT_TRUE(host.ok());
    // 130 frames are about 2.17 s, after the tap on Help but before the one at 2.5 s. That second
    // tap names Canvas/Play, a path the menu has too, so Help must be the active scene by then.
    host.Run(130, 1.0 / 60.0);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Help");
    EXPECT_EQ(engine::GameObject::Find("Canvas/HelpPanel")->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(engine::GameObject::Find("Canvas/HelpPanel/Tip")->GetComponent<engine::Text>()->text.empty());
    host.Run(400, 1.0 / 60.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage");
    // The run does not stop while the loading scene is up, so only the log can show that the way
    // to the garage led through it.
    EXPECT_TRUE(log.Contains("Loaded scene Loading", engine::LogType::Log));
    EXPECT_EQ(test_support::ErrorsOfAnOfflineRun(log), std::vector<std::string>{});
}

TEST_F(MenuFlow, HelpGoesBackToTheMenu) {
    GameHost host(Options("0.5 tapobject Canvas/Back\n", "Help"));
    ASSERT_TRUE(host.ok());
    // Two frames, well before the tap at 0.5 s, so both buttons are looked at while Help is still
    // the scene.
    host.Run(2, 1.0 / 60.0);
    for (const char* button : {"Canvas/Back", "Canvas/Play"}) {
        SCOPED_TRACE(button);
        auto* sound = engine::GameObject::Find(button)->GetComponent<ButtonSound>();
        // Checks the component, its source and the clip in that order, as the lines below go
        // through all three.
        ASSERT_TRUE(sound && sound->source() && sound->source()->clip);
        EXPECT_EQ(sound->source()->clip->name(), "ButtonClick");
        // A clip may carry the right name and still hold no sound, so its length is checked as
        // well.
        EXPECT_GT(sound->source()->clip->length(), 0.0f);
    }
    host.Run(200, 1.0 / 60.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Cover");
    EXPECT_EQ(test_support::ErrorsOfAnOfflineRun(log), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
