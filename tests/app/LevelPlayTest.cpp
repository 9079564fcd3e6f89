#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameHost.h"
#include "levels/CarParkGameRule.h"
#include "levels/CarParkUICtrl.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "shell/data/Main.h"
#include "tests/support/OfflinePromotion.h"

namespace game {
namespace {

class LevelPlay : public ::testing::Test {
protected:
    GameHost::Options Options(const std::string& script) {
        GameHost::Options o;
        o.contentDir = std::string(CARPARK_SOURCE_DIR) + "/content";
        o.dataDir = data.path().string();
        o.startScene = "ingame";
        if (!script.empty()) {
            o.scriptFile = data / "drive.txt";
            std::ofstream(o.scriptFile) << script;
        }
        return o;
    }
    ~LevelPlay() override { engine::Content::SetRoot({}); }
    engine::testing::TempFolder data;
    engine::LogCapture log;
};

// The shipped first level, played in the game host: the chosen car spawns on the ground
// physics at the level's car node, full throttle drives it through the gate, and the won
// level is in the saved progress when the game starts again.
TEST_F(LevelPlay, DrivingIntoTheGateOfTheFirstLevelWinsItAndSavesTheProgress) {
    int coinsBefore = 0;
    int stars = 0;
    int timeLeft = 0;
    {
        GameHost host(Options("1.0 axis Vertical 1\n"));
        ASSERT_TRUE(host.ok());
        coinsBefore = Main::Sington()->GetUserData()->money();
        host.Run(30, 1.0 / 60.0);
        CarParkGameRule* rule = CarParkGameRule::single.get();
        ASSERT_NE(rule, nullptr);
        ASSERT_TRUE(rule->userCar) << "the level's car node spawns the chosen car";
        engine::Transform* car = rule->userCar->transform();
        EXPECT_NEAR(car->position().z, -50.0f, 0.5f);
        auto* body = rule->userCar->gameObject()->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isKinematic());
        for (int i = 0; i < 60 * 30 && !rule->isWin; ++i) host.Run(1, 1.0 / 60.0);
        ASSERT_TRUE(rule->isWin) << "car at " << car->position().x << ", " << car->position().y << ", "
                                 << car->position().z;
        EXPECT_GT(car->position().z, 90.0f);
        EXPECT_FALSE(rule->isFail);
        timeLeft = static_cast<int>(rule->time);
        auto level = Main::Sington()->GetNowLevelData(1);
        stars = (rule->time > level->g1st()) + (rule->time > level->g2st()) + (rule->time > level->g3st());
        host.Run(60 * 5, 1.0 / 60.0);
        EXPECT_TRUE(rule->uiCtrl->win->activeSelf());
        // After the rate-me step the win panel's buttons are shown.
        engine::GameObject* buttons = engine::GameObject::Find("HUD/WinPanel/Box/Buttons");
        ASSERT_NE(buttons, nullptr);
        EXPECT_NEAR(buttons->transform()->localScale().x, 1.0f, 1e-3f);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "ingame");
        for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
    }
    GameHost again(Options(""));
    auto level1 = Main::Sington()->GetNowLevelData(1);
    EXPECT_GT(stars, 0);
    EXPECT_EQ(level1->nowStars(), stars);
    EXPECT_TRUE(Main::Sington()->GetNowLevelData(2)->isunlcok());
    EXPECT_EQ(Main::Sington()->GetUserData()->money(), coinsBefore + level1->money() * stars + 10 * timeLeft);
}

// The HUD's buttons are bound in the scene file: pause stops the clock, resume runs it again.
TEST_F(LevelPlay, ThePauseButtonStopsTheClockUntilResume) {
    GameHost host(Options("1.0 tapobject HUD/SafeArea/TopRight/Buttons/Pause\n"
                          "2.0 tapobject HUD/PausePanel/Box/Resume\n"));
    ASSERT_TRUE(host.ok());
    host.Run(75, 1.0 / 60.0);
    CarParkGameRule* rule = CarParkGameRule::single.get();
    ASSERT_NE(rule, nullptr);
    EXPECT_TRUE(rule->uiCtrl->pause->activeSelf());
    const float paused = rule->time;
    host.Run(30, 1.0 / 60.0);
    EXPECT_EQ(rule->time, paused);
    host.Run(120, 1.0 / 60.0);
    EXPECT_LT(rule->time, paused);
    EXPECT_FALSE(rule->uiCtrl->pause->activeSelf());
    for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace game
