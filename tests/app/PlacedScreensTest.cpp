#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "app/DevHost.h"
#include "app/GameHost.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/data/Main.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/TimeManager.h"
#include "shell/sound/ButtonSoundOnClick.h"
#include "shell/sound/SoundSetting.h"
#include "shell/sound/SoundSettingAudioInfoViewer.h"
#include "vehicles/fittings/PoliceContral.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

// The components placed on the shipped screens, tried there through the game host with
// scripted taps, and read back from the screen and the saved settings.
class PlacedScreens : public ::testing::Test {
protected:
    GameHost::Options Options(const std::string& scriptText, const std::string& scene = "Cover") {
        return test_support::ScriptedShippedGame(data, script, scriptText, scene);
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
    void ExpectNoErrors() { EXPECT_EQ(test_support::ErrorsOfAnOfflineRun(log), std::vector<std::string>{}); }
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

// The help screen's own pair of switches shows the saved choice, and switching music back on
// there is saved too.
TEST_F(PlacedScreens, TheHelpScreensSwitchesShowAndSaveTheChoice) {
    {
        GameHost host(Options("0.3 tapobject Canvas/TopBar/SettingButton\n1.0 tapobject Canvas/SettingPanel(Clone)/Box/Music\n"));
        ASSERT_TRUE(host.ok());
        host.Run(90, 1.0 / 60.0);
    }
    {
        GameHost help(Options("0.5 tapobject Canvas/Switches/Music\n", "Help"));
        ASSERT_TRUE(help.ok());
        help.Run(10, 1.0 / 60.0);
        ASSERT_NE(ToggleAt("Canvas/Switches/Music"), nullptr);
        EXPECT_FALSE(ToggleAt("Canvas/Switches/Music")->isOn());
        EXPECT_TRUE(ToggleAt("Canvas/Switches/Sound")->isOn());
        help.Run(40, 1.0 / 60.0);
        EXPECT_TRUE(ToggleAt("Canvas/Switches/Music")->isOn());
    }
    GameHost again(Options("", "Help"));
    ASSERT_TRUE(again.ok());
    again.Run(10, 1.0 / 60.0);
    EXPECT_TRUE(ToggleAt("Canvas/Switches/Music")->isOn());
    EXPECT_FALSE(SoundSetting::MusicMuted());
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
    GameHost host(Options("scene Cover\n1.0 tapobject Canvas/Play\nscene SceneSelect\n1.0 tapobject Canvas/Next\n"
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
    // The wait counts down on the calendar clock, which a headless run hardly moves.
    EXPECT_TRUE(countdown->text == "10:00" || countdown->text.rfind("09:5", 0) == 0) << countdown->text;
    ExpectNoErrors();
}

// The level's hazard button lights its lamps one after another, and a second tap darkens them
// all; the radio's bars rise while it plays and sink when it stops.
TEST_F(PlacedScreens, TheHazardButtonCyclesItsLampsAndTheRadioBounces) {
    const std::string hazard = "HUD/SafeArea/TopRight/Buttons/Hazard";
    GameHost host(Options("1.0 tapobject " + hazard + "\n3.0 tapobject " + hazard + "\n" +
                              "3.5 tapobject HUD/SafeArea/Radio/Play\n5.0 tapobject HUD/SafeArea/Radio/Stop\n",
                          "ingame"));
    ASSERT_TRUE(host.ok());
    auto lit = [&] {
        std::string on;
        for (const char* lamp : {"/Lamp1", "/Lamp2", "/Lamp3"})
            if (engine::GameObject::Find((hazard + lamp).c_str())->GetComponent<engine::Image>()->enabled()) on += lamp;
        return on;
    };
    auto tallest = [] {
        float most = 0.0f;
        for (const char* bar : {"Bar1", "Bar2", "Bar3", "Bar4", "Bar5"}) {
            auto* rect = engine::GameObject::Find((std::string("HUD/SafeArea/Radio/Bars/") + bar).c_str())
                             ->GetComponent<engine::RectTransform>();
            most = std::max(most, rect->sizeDelta().y);
        }
        return most;
    };
    host.Run(80, 1.0 / 60.0);  // 1.3 s
    const std::string first = lit();
    EXPECT_EQ(first.size(), 6u) << first;  // exactly one lamp
    host.Run(30, 1.0 / 60.0);  // the next lamp half a second later
    EXPECT_EQ(lit().size(), 6u) << lit();
    EXPECT_NE(lit(), first);
    host.Run(90, 1.0 / 60.0);  // 3.3 s: switched off
    EXPECT_EQ(lit(), "");
    host.Run(12, 1.0 / 60.0);  // 3.5 s: the radio plays; each bar reaches its peak within 0.5 s
    float peak = 0.0f;
    for (int frame = 0; frame < 48; ++frame) {
        host.Run(1, 1.0 / 60.0);
        peak = std::max(peak, tallest());
    }
    EXPECT_GE(peak, 50.0f);
    host.Run(84, 1.0 / 60.0);  // 5.7 s: stopped half a second ago
    EXPECT_EQ(tallest(), 0.0f);
    EXPECT_EQ(lit(), "");
    ExpectNoErrors();
}

// The police car in the garage yard: one officer, chosen as the car starts, aims with his gun
// out; the other stands, gun away, until the scene calls him and he walks.
TEST_F(PlacedScreens, TheGaragesPoliceOfficersOneAimsTheOtherWalksWhenCalled) {
    GameHost host(Options("", "Garage"));
    ASSERT_TRUE(host.ok());
    host.Run(10, 1.0 / 60.0);
    auto* police = engine::GameObject::FindObjectOfType<PoliceContral>();
    ASSERT_NE(police, nullptr);
    ASSERT_TRUE(police->policenum == 1 || police->policenum == 2) << police->policenum;
    const bool first = police->policenum == 1;
    engine::Animator* armed = (first ? police->police1 : police->police2).get();
    engine::Animator* standing = (first ? police->police2 : police->police1).get();
    ASSERT_TRUE(armed && standing && police->gunController && police->standController);
    EXPECT_EQ(armed->runtimeAnimatorController(), police->gunController);
    EXPECT_EQ(standing->runtimeAnimatorController(), police->standController);
    EXPECT_EQ(Active("PoliceCar/Officer1/Gun"), first);
    EXPECT_EQ(Active("PoliceCar/Officer2/Gun"), !first);

    engine::NotificationCenter::Default().PostNotification(nullptr, "movePosition");
    host.Run(30, 1.0 / 60.0);
    EXPECT_TRUE(log.Contains("move", engine::LogType::Log));
    EXPECT_TRUE(standing->GetBool("iswalk"));
    EXPECT_TRUE(standing->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_FALSE(armed->GetBool("iswalk"));
    ExpectNoErrors();
}

// The cards of the first dinosaur level hold the game: the start card from the first frame
// until a tap a second or more after it showed (an earlier tap is ignored), the trail card
// after 3 s of play, lifted to the top of the scene while it shows and put back after its tap.
TEST_F(PlacedScreens, TheDinosaurLevelsCardsHoldTheGameUntilTapped) {
    GameHost host(Options("0.5 tap 640 360\n1.5 tap 640 360\n6.0 tap 640 360\n", "ingame"));
    ASSERT_TRUE(host.ok());
    Main::Sington()->GetUserData()->set_nowlevel(11);
    struct Step {
        double until;  // seconds since the level opened
        bool startCard, trailCard, held;
    };
    double at = 0;
    for (const Step& s : {Step{1.0, true, false, true}, Step{2.0, false, false, false}, Step{4.0, false, false, false},
                          Step{5.0, false, true, true}, Step{6.5, false, false, false}}) {
        host.Run(static_cast<int>((s.until - at) * 60), 1.0 / 60.0);
        at = s.until;
        SCOPED_TRACE(s.until);
        EXPECT_EQ(engine::GameObject::Find("StartTip") != nullptr, s.startCard);
        engine::GameObject* trail = engine::GameObject::Find("TrailCard");
        EXPECT_EQ(trail != nullptr && trail->activeInHierarchy(), s.trailCard);
        if (trail) EXPECT_EQ(trail->transform()->parent() == nullptr, s.trailCard) << "on top while it shows";
        EXPECT_EQ(TimeManager::scale() == 0.0f, s.held);
    }
    ExpectNoErrors();
}

// The development samples open in the development host without an error; the message-box
// sample shows its tip.
TEST_F(PlacedScreens, TheMenuSamplesOpenInTheDevelopmentHost) {
    GameHost::Options o = Options("0.3 tapobject Canvas/PlaySound\n0.5 tapobject Canvas/OkTip\n", "MenuSamples");
    AddDevelopmentContent(o);
    GameHost host(o);
    ASSERT_TRUE(host.ok());
    host.Run(2, 1.0 / 60.0);
    engine::GameObject* speaker = engine::GameObject::Find("Speaker");
    ASSERT_NE(speaker, nullptr);
    auto* viewer = speaker->GetComponent<SoundSettingAudioInfoViewer>();
    ASSERT_NE(viewer, nullptr);
    bool heard = false;  // the speaker's viewer sees it play once its button is tapped
    for (int i = 0; i < 88; ++i) {
        host.Run(1, 1.0 / 60.0);
        EXPECT_FALSE(viewer->nowPlaying && i < 15) << "playing before the tap";
        heard = heard || viewer->nowPlaying;
    }
    EXPECT_TRUE(heard);
    EXPECT_GT(viewer->length, 0.0f) << "and reads its clip's length";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MenuSamples");
    EXPECT_TRUE(log.Contains("this is a tip!", engine::LogType::Log) || engine::GameObject::Find("MessageBox(Clone)"));
    ExpectNoErrors();
}

// The looping effects of the screens run where they are placed, one host per test (a host run
// after another in the same process finds the earlier one's time scale and ad state).

// The Cover's buttons each make ready their click, silent until pressed.
TEST_F(PlacedScreens, TheCoversButtonsHoldTheirClickReady) {
    GameHost host(Options(""));
    ASSERT_TRUE(host.ok());
    host.Run(3, 1.0 / 60.0);
    for (const char* path : {"Canvas/Play", "Canvas/Help", "Canvas/Settings", "Canvas/Rate"}) {
        SCOPED_TRACE(path);
        engine::GameObject* button = engine::GameObject::Find(path);
        ASSERT_NE(button, nullptr);
        auto* sound = button->GetComponent<ButtonSoundOnClick>();
        ASSERT_TRUE(sound && sound->source() && sound->source()->clip);
        EXPECT_EQ(sound->source()->clip->name(), "ButtonClick");
        EXPECT_FALSE(sound->source()->playOnAwake);
        EXPECT_FALSE(sound->source()->isPlaying());
    }
    ExpectNoErrors();
}

// The Cover's badge grows in and turns (the turn once stopped the growth, leaving it unseen),
// and its more-games button bobs within its range.
TEST_F(PlacedScreens, TheCoversBadgeShowsAndTurnsAndItsMoreGamesButtonBobs) {
    GameHost host(Options(""));
    ASSERT_TRUE(host.ok());
    host.Run(30, 1.0 / 60.0);
    engine::GameObject* badge = engine::GameObject::Find("Canvas/Badge");
    engine::GameObject* star = engine::GameObject::Find("Canvas/Badge/Star");
    engine::GameObject* moreGames = engine::GameObject::Find("Canvas/MoreGames");
    ASSERT_TRUE(badge && star && moreGames);
    auto* bob = moreGames->GetComponent<engine::RectTransform>();
    const float angle = star->transform()->localEulerAngles().z, y = bob->anchoredPosition().y;
    host.Run(24, 1.0 / 60.0);
    EXPECT_EQ(badge->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_NE(star->transform()->localEulerAngles().z, angle);
    EXPECT_NE(bob->anchoredPosition().y, y);
    for (const float at : {y, bob->anchoredPosition().y}) EXPECT_TRUE(at >= -10.0f && at <= -2.0f) << at;
    ExpectNoErrors();
}

// The loading screen's tips change every 2 s and its car crosses.
TEST_F(PlacedScreens, TheLoadingScreensTipsChangeAndItsCarCrosses) {
    GameHost host(Options("", "Loading"));
    ASSERT_TRUE(host.ok());
    host.Run(10, 1.0 / 60.0);
    engine::GameObject* tipsObject = engine::GameObject::Find("Canvas/Tips");
    engine::GameObject* carObject = engine::GameObject::Find("Canvas/Car");
    ASSERT_TRUE(tipsObject && carObject);
    auto* tips = tipsObject->GetComponentInChildren<engine::Image>();
    auto* car = carObject->GetComponent<engine::RectTransform>();
    ASSERT_TRUE(tips && car);
    const auto* firstTip = tips->sprite.get();
    const float carX = car->anchoredPosition().x;
    host.Run(130, 1.0 / 60.0);
    EXPECT_NE(tips->sprite.get(), firstTip) << "a new tip every 2 s";
    EXPECT_NE(car->anchoredPosition().x, carX);
    // Opened on its own, the screen has no scene to load and stays (which keeps it in view).
    EXPECT_EQ(test_support::ErrorsOfAnOfflineRun(log),
              std::vector<std::string>{"Loading: no target scene was set; staying in Loading"});
}

// The shop's watch button pulses while it waits for a tap.
TEST_F(PlacedScreens, TheShopsWatchButtonPulses) {
    GameHost host(Options("scene Cover\n1.0 tapobject Canvas/Play\nscene SceneSelect\n1.0 tapobject Canvas/Next\n"
                          "scene Garage\n1.0 tapobject Canvas/TopBar/CoinBar\n"));
    ASSERT_TRUE(host.ok());
    for (int i = 0; i < 60 * 40 && engine::SceneManager::GetActiveScene().name() != "Shop"; ++i) host.Run(1, 1.0 / 60.0);
    host.Run(60 * 6, 1.0 / 60.0);  // the button shows once a video is ready
    engine::GameObject* button = engine::GameObject::Find("Canvas/Bonus/Watch/WatchButton");
    ASSERT_NE(button, nullptr);
    engine::Transform* watch = button->transform();
    const float scale = watch->localScale().x;
    host.Run(30, 1.0 / 60.0);
    EXPECT_NE(watch->localScale().x, scale);
    ExpectNoErrors();
}

// The level plays its ambience from its first frame.
TEST_F(PlacedScreens, TheLevelPlaysItsAmbience) {
    GameHost host(Options("", "ingame"));
    ASSERT_TRUE(host.ok());
    host.Run(30, 1.0 / 60.0);
    EXPECT_FALSE(engine::AudioManager::PlayingVariations("Water_OceanLoop").empty());
    ExpectNoErrors();
}

}  // namespace
}  // namespace game
