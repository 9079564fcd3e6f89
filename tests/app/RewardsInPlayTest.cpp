/*
 * Plays level 3 in the shipped play scene and checks what a rewarded video pays out: doubled coins
 * on the win panel, and a skip to the next level from the pause panel. The fixture seeds the
 * preferences, starts the host and runs one second before each test. The tests then open panels
 * through the game rule, report a completed video straight to the button and read the outcome from
 * the labels and the preferences.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameHost.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/CarParkUICtrl.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Text.h"
#include "services/WatchAdButtonWithTwoStates.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/scenes/Loading.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

// The shipped play scene on level 3 of a player who has not reached level 4.
class RewardsInPlay : public ::testing::Test {
protected:
    RewardsInPlay() {
        GameHost::Options o = test_support::ShippedGame(data);
        o.startScene = "ingame";
        {
            // The preferences are written under a first host that closes before the real one is
            // built, so the game under test starts with level 3 already chosen and unlocked.
            GameHost prepare(o);
            engine::Prefs::SetInt("UserData_nowlevel", 3);
            engine::Prefs::SetInt("level3_isunlcok", 1);
        }
        host = std::make_unique<GameHost>(o);
        Run(1.0);
    }
    ~RewardsInPlay() override {
        // The host goes first, while the content root is still set. The two scene names are static
        // and would otherwise carry over into the next test.
        host.reset();
        engine::Content::SetRoot({});
        ChangeScene::lastSceneName.clear();
        Loading::loadName.clear();
    }
    // Converts seconds to whole frames at 60 a second, dropping a fraction: 4.5 becomes 270
    // frames.
    void Run(double seconds) { host->Run(static_cast<long>(seconds * 60), 1.0 / 60.0); }
    // Gives null both when the object is not found and when it lacks the component, so a test can
    // assert on the result.
    static WatchAdButtonWithTwoStates* Button(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go ? go->GetComponent<WatchAdButtonWithTwoStates>() : nullptr;
    }
    static engine::Text* TextAt(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go ? go->GetComponent<engine::Text>() : nullptr;
    }
    engine::testing::TempFolder data;
    std::unique_ptr<GameHost> host;
};

TEST_F(RewardsInPlay, TheWinPanelsVideoDoublesTheWinCoinsAndThenGoes) {
    ASSERT_TRUE(CarParkGameRule::single);
    CarParkGameRule::single->ShowWinUI();
    Run(3.0);
    engine::Text* total = TextAt("HUD/WinPanel/Box/Total/Coins");
    ASSERT_NE(total, nullptr);
    const int won = std::stoi(total->text);
    // Read once the panel has been up for three seconds and before the video is reported, so the
    // later difference is the video's payment alone.
    const int coins = engine::Prefs::GetInt("UserData_money");
    WatchAdButtonWithTwoStates* video = Button("HUD/WinPanel/VideoDouble");
    ASSERT_NE(video, nullptr);
    engine::Text* multi = TextAt("HUD/WinPanel/VideoDouble/Watch/Multi");
    ASSERT_NE(multi, nullptr) << "a video is ready: the watch button shows";
    video->OnRewardAdCompleted();  // the hub's report of a paid-out video
    // No frame has run since the report: the coins are paid at once and do not wait for the
    // animation.
    EXPECT_EQ(engine::Prefs::GetInt("UserData_money"), coins + won);
    Run(4.5);  // the fly-up and the count-up, on real time with the game's time frozen
    // The label shows the doubled sum while the purse gains the win once more: for a win of 100 it
    // reads 200 and the money rises by 100.
    EXPECT_EQ(total->text, std::to_string(2 * won));
    EXPECT_EQ(multi->text, "x4");
    EXPECT_FALSE(engine::GameObject::Find("HUD/WinPanel/VideoDouble/Watch")) << "one double per panel";
    EXPECT_FALSE(video->enabled());
    // Checked again after the animation, which must not pay a second time.
    EXPECT_EQ(engine::Prefs::GetInt("UserData_money"), coins + won);
}

TEST_F(RewardsInPlay, ThePauseAndFailPanelsOfferTheSkipAndAPaidOutVideoPlaysTheNextLevel) {
    ASSERT_TRUE(CarParkGameRule::single);
    CarParkGameRule::single->uiCtrl->OpenFail();
    Run(0.5);
    EXPECT_NE(engine::GameObject::Find("HUD/FailPanel/SkipLevelControl/SkipLevel"), nullptr);
    CarParkGameRule::single->uiCtrl->OpenPause();
    Run(0.5);
    WatchAdButtonWithTwoStates* skip = Button("HUD/PausePanel/SkipLevelControl/SkipLevel");
    ASSERT_NE(skip, nullptr);
    skip->OnRewardAdCompleted();
    // The second report must change nothing: the level goes from 3 to 4, not to 5, and level 5
    // stays locked.
    skip->OnRewardAdCompleted();
    EXPECT_EQ(engine::Prefs::GetInt("UserData_nowlevel"), 4);
    EXPECT_EQ(engine::Prefs::GetInt("level4_isunlcok"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("level5_isunlcok", 0), 0);
    EXPECT_EQ(Loading::loadName, "ingame");
}

}  // namespace
}  // namespace game
