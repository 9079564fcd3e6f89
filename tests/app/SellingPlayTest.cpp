#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameHost.h"
#include "levels/CarParkGameRule.h"
#include "levels/GoodTriger.h"
#include "levels/SellGoodMission.h"
#include "levels/SellLevelMission.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CarController.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "shell/data/Main.h"
#include "shell/data/VexUserDataData.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Throttle two seconds, coast, brake: the truck stands at the first customer's stop.
constexpr const char* kDriveToFirstCustomer = "0.5 axis Vertical 1\n2.5 axis Vertical 0\n3.4 key Space down\n7.0 key Space up\n";

class SellingPlay : public ::testing::Test {
protected:
    ~SellingPlay() override { engine::Content::SetRoot({}); }
    GameHost::Options Options(const std::string& scene, const std::string& script) {
        GameHost::Options o;
        o.contentDir = std::string(CARPARK_SOURCE_DIR) + "/content";
        o.dataDir = data.path().string();
        o.startScene = scene;
        if (!script.empty()) {
            o.scriptFile = data / "drive.txt";
            std::ofstream(o.scriptFile) << script;
        }
        return o;
    }
    // The level panel's choice, as the player makes it before the play scene loads.
    void ChooseLevel(int n) {
        GameHost menu(Options("Garage", ""));
        Main::Sington()->GetUserData()->set_nowlevel(n);
        menu.Run(1, kFrame);
    }

    engine::testing::TempFolder data;
    engine::LogCapture log;
};

// The selling level in the game host: its markers become three customers of whom only the
// first waits, the truck spawns with its three goods in the cargo area, and driven to the
// first stop it is seen standing there.
TEST_F(SellingPlay, TheTruckSpawnsWithItsGoodsAndStopsAtTheFirstCustomer) {
    ChooseLevel(4);
    GameHost host(Options("ingame", kDriveToFirstCustomer));
    ASSERT_TRUE(host.ok());
    host.Run(30, kFrame);
    CarParkGameRule* rule = CarParkGameRule::single.get();
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->level, 4);
    ASSERT_TRUE(rule->userCar);
    SellLevelMission* level = SellLevelMission::single.get();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->list.size(), 3u);
    EXPECT_TRUE(level->list[0]->gameObject()->activeSelf());
    EXPECT_FALSE(level->list[1]->gameObject()->activeSelf());
    EXPECT_FALSE(level->list[2]->gameObject()->activeSelf());
    EXPECT_EQ(level->list[0]->goodName, "good3");
    GoodTriger* cargo = engine::GameObject::FindObjectOfType<GoodTriger>();
    ASSERT_NE(cargo, nullptr);
    host.Run(10, kFrame);
    EXPECT_EQ(cargo->goods.size(), 3u) << "the three goods lie in the cargo area";
    for (int i = 0; i < 60 * 10 && level->list[0]->step == 0; ++i) host.Run(1, kFrame);
    EXPECT_EQ(level->list[0]->step, 1) << "truck at z " << rule->userCar->transform()->position().z;
}

}  // namespace
}  // namespace game
