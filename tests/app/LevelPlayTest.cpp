#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/CarParkUICtrl.h"
#include "levels/minimap/MiniMap.h"
#include "levels/minimap/MissionArrow.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/CarInput.h"
#include "platform/input/TouchKitInput.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerEventTrigger.h"
#include "platform/physics/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "shell/data/Main.h"
#include "tests/support/OfflinePromotion.h"
#include "tests/support/PlayScript.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

class LevelPlay : public ::testing::Test {
protected:
    GameHost::Options Options(const std::string& script) {
        GameHost::Options o = test_support::ShippedGame(data);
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
// physics at the level's car node, the level's scripted drive parks it in the bay, and the
// won level is in the saved progress when the game starts again.
TEST_F(LevelPlay, ParkingInTheBayOfTheFirstLevelWinsItAndSavesTheProgress) {
    int coinsBefore = 0;
    int stars = 0;
    int timeLeft = 0;
    {
        GameHost host(Options(test_support::LevelDrive("level1.txt")));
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
        EXPECT_NEAR(car->position().x, -18.0f, 1.0f) << "standing in the bay";
        EXPECT_NEAR(car->position().z, -3.0f, 0.6f);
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

// Each control scheme of the HUD, chosen by "CtrlType", drives the car: held, its pedal
// moves the car forward and its steering turns the wheels' axis.
TEST_F(LevelPlay, EachControlSchemeDrivesTheCar) {
    struct Scheme {
        int type;
        const char* gas;
        const char* steer;  // null: steered by tilting
    };
    for (Scheme s : {Scheme{0, "HUD/Controls/Ctrl0/Gas", "HUD/Controls/Ctrl0/Right"},
                     Scheme{1, "HUD/Controls/Ctrl1/Gas", nullptr},
                     Scheme{2, "HUD/Controls/Ctrl2/Pedal", "HUD/Controls/Ctrl2/Right"}}) {
        SCOPED_TRACE(s.type);
        // Taking the previous host down is not this scheme's business.
        const size_t errorsBefore = test_support::ErrorsBesidesOfflinePromotion(log).size();
        GameHost host(Options(s.steer ? "" : "0.5 accel 0.25 0 -1\n"));
        ASSERT_TRUE(host.ok());
        engine::Prefs::SetInt("CtrlType", s.type);
        host.Run(40, 1.0 / 60.0);
        CarParkGameRule* rule = CarParkGameRule::single.get();
        ASSERT_NE(rule, nullptr);
        ASSERT_TRUE(rule->userCar);
        for (int i = 0; i < static_cast<int>(rule->uiCtrl->ctrls.size()); ++i)
            EXPECT_EQ(rule->uiCtrl->ctrls[i]->activeSelf(), i == s.type) << "panel " << i;

        auto press = [](const char* path, bool down) {
            engine::GameObject* go = engine::GameObject::Find(path);
            ASSERT_NE(go, nullptr) << path;
            auto* trigger = go->GetComponent<engine::PointerEventTrigger>();
            ASSERT_NE(trigger, nullptr) << path;
            engine::PointerEventData data;
            if (down) trigger->OnPointerDown(data);
            else trigger->OnPointerUp(data);
        };
        const float startZ = rule->userCar->transform()->position().z;
        press(s.gas, true);
        if (s.steer) press(s.steer, true);
        host.Run(90, 1.0 / 60.0);
        EXPECT_NEAR(engine::CarInput::AxisReference("Vertical")->value(), 1.0f, 1e-3f);
        EXPECT_NEAR(engine::CarInput::AxisReference("Horizontal")->value(), s.steer ? 1.0f : 0.5f, 1e-3f);
        EXPECT_GT(rule->userCar->transform()->position().z, startZ + 1.0f) << "the car drove off";
        press(s.gas, false);
        if (s.steer) press(s.steer, false);
        host.Run(30, 1.0 / 60.0);
        EXPECT_NEAR(engine::CarInput::AxisReference("Vertical")->value(), 0.0f, 1e-3f);
        auto errors = test_support::ErrorsBesidesOfflinePromotion(log);
        for (size_t i = errorsBefore; i < errors.size(); ++i) ADD_FAILURE() << errors[i];
    }
}

// The dinosaur panel's buttons write the touch-kit axes the dinosaur reads.
TEST_F(LevelPlay, TheDinosaurControlsWriteTheirAxes) {
    GameHost host(Options(""));
    ASSERT_TRUE(host.ok());
    host.Run(40, 1.0 / 60.0);
    CarParkGameRule* rule = CarParkGameRule::single.get();
    ASSERT_NE(rule, nullptr);
    rule->uiCtrl->openDinosaurContral();
    host.Run(1, 1.0 / 60.0);
    engine::GameObject* forward = engine::GameObject::Find("HUD/Controls/Ctrl3/Walk/Forward");
    ASSERT_NE(forward, nullptr);
    engine::PointerEventData data;
    engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(forward, data, &engine::IPointerDownHandler::OnPointerDown);
    host.Run(30, 1.0 / 60.0);
    EXPECT_NEAR(engine::TouchKitInput::GetAxis("VerticalAni"), 1.0f, 1e-3f);
    EXPECT_NEAR(engine::TouchKitInput::GetAxis("HorizontalAni"), 0.0f, 1e-3f);
    for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
}

// The spawned car shows on the HUD's minimap, which keeps it in the middle as it drives.
TEST_F(LevelPlay, TheMinimapFollowsTheCar) {
    GameHost host(Options("1.0 axis Vertical 1\n"));
    ASSERT_TRUE(host.ok());
    host.Run(120, 1.0 / 60.0);
    CarParkGameRule* rule = CarParkGameRule::single.get();
    ASSERT_NE(rule, nullptr);
    ASSERT_TRUE(rule->userCar);
    ASSERT_TRUE(MiniMap::single);
    MiniMapPoint* car = rule->userCar->gameObject()->GetComponent<MiniMapPoint>();
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(car->inMiniMapUI);
    EXPECT_EQ(car->inMiniMapUI->transform()->parent(), MiniMap::single->map.get());
    engine::Vector3 middle = MiniMap::single->center->position();
    engine::Vector3 icon = car->inMiniMapUI->transform()->position();
    EXPECT_NEAR(icon.x, middle.x, 0.5f);
    EXPECT_NEAR(icon.y, middle.y, 0.5f);
    ASSERT_TRUE(rule->arrow);
    EXPECT_TRUE(rule->arrow->target) << "the arrow has its anchor";
    EXPECT_TRUE(rule->arrow->arrowMat) << "and its material";
    for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
}

// The car of the first level, driven by its script, goes the same way from one build to the
// next: its position once a second from the level's start to a second after the win is the
// recorded path within a centimetre. A change to the physics, the wheel probes or the frame
// order that moves the car shows here before it shows as a lost level. The run's own path is
// written beside the test (level1-car-path.actual.txt) to record a path that is meant to change.
TEST_F(LevelPlay, TheFirstLevelsScriptedCarFollowsItsRecordedPath) {
    const std::filesystem::path recorded = std::filesystem::path(CARPARK_SOURCE_DIR) / "tests/app/level1-car-path.txt";
    std::vector<engine::Vector3> expected;
    {
        std::ifstream in(recorded);
        engine::Vector3 p;
        while (in >> p.x >> p.y >> p.z) expected.push_back(p);
    }
    std::vector<engine::Vector3> path;
    {
        GameHost host(Options(test_support::LevelDrive("level1.txt")));
        ASSERT_TRUE(host.ok());
        CarParkGameRule* rule = nullptr;
        for (int i = 0; i < 60 * 10 && !(rule && rule->userCar); ++i) {
            host.Run(1, 1.0 / 60.0);
            rule = CarParkGameRule::single.get();
        }
        ASSERT_TRUE(rule && rule->userCar);
        engine::Transform* car = rule->userCar->transform();
        int afterWin = -1;
        for (int frame = 0; frame < 60 * 40 && afterWin < 60; ++frame) {
            if (frame % 60 == 0) path.push_back(car->position());
            host.Run(1, 1.0 / 60.0);
            if (afterWin >= 0 || rule->isWin) ++afterWin;
        }
        EXPECT_TRUE(rule->isWin);
    }
    {
        std::ofstream out("level1-car-path.actual.txt");
        out.precision(9);
        for (const engine::Vector3& p : path) out << p.x << ' ' << p.y << ' ' << p.z << '\n';
    }
    ASSERT_GT(expected.size(), 10u) << "no recorded path in " << recorded;
    ASSERT_EQ(path.size(), expected.size()) << "the level was won at another second";
    for (size_t s = 0; s < path.size(); ++s)
        EXPECT_LT(engine::Vector3::Distance(path[s], expected[s]), 0.01f)
            << "second " << s << ": " << path[s].x << ", " << path[s].y << ", " << path[s].z << " against "
            << expected[s].x << ", " << expected[s].y << ", " << expected[s].z;
}

}  // namespace
}  // namespace game
