#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/GameHost.h"
#include "levels/CarParkGameRule.h"
#include "levels/ParkArea.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CarController.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "shell/data/Main.h"
#include "tests/support/OfflinePromotion.h"
#include "tests/support/PlayScript.h"

namespace game {
namespace {

struct LevelScript {
    const char* file;
    int level;
    int stars;
};

// Each parking level's script driven from the moment its play scene has loaded, on the level's
// shipped template and the real physics: the car ends standing in the bay, the bay's taking wins
// the level, and the stars the drive is written for are the ones saved.
TEST(ParkingLevels, EachScriptedDriveParksInTheBayAndWinsItsStars) {
    for (LevelScript s : {LevelScript{"level1.txt", 1, 3}, LevelScript{"level1-slow.txt", 1, 1}}) {
        SCOPED_TRACE(s.file);
        engine::testing::TempFolder data;
        engine::LogCapture log;
        const std::string drive = test_support::LevelDrive(s.file);
        ASSERT_FALSE(drive.empty());
        GameHost::Options o;
        o.contentDir = std::string(CARPARK_SOURCE_DIR) + "/content";
        o.dataDir = data.path().string();
        o.startScene = "ingame";
        o.scriptFile = data / "drive.txt";
        std::ofstream(o.scriptFile) << drive;
        {
            GameHost host(o);
            ASSERT_TRUE(host.ok());
            Main::Sington()->GetUserData()->set_nowlevel(s.level);
            host.Run(1, 1.0 / 60.0);
            CarParkGameRule* rule = CarParkGameRule::single.get();
            ASSERT_NE(rule, nullptr);
            const bool trace = std::getenv("PARK_TRACE") != nullptr;
            for (int i = 0; i < 60 * 200 && !rule->isWin && !rule->isFail; ++i) {
                host.Run(1, 1.0 / 60.0);
                if (trace && rule->userCar && i % 15 == 0) {
                    engine::Transform* t = rule->userCar->transform();
                    std::printf("t=%.2f pos=(%.2f, %.2f, %.2f) yaw=%.1f v=%.2f\n", i / 60.0, t->position().x,
                                t->position().y, t->position().z, t->eulerAngles().y, rule->userCar->forwardSpeed());
                }
            }
            ASSERT_TRUE(rule->isWin);
            ASSERT_TRUE(rule->userCar);
            ParkArea* bay = engine::GameObject::FindObjectOfType<ParkArea>();
            ASSERT_NE(bay, nullptr);
            EXPECT_TRUE(bay->succeed) << "the level is won by taking the bay";
            auto level = Main::Sington()->GetNowLevelData(s.level);
            std::printf("%s: %.1f s left\n", s.file, rule->time);
            const int stars = (rule->time > level->g1st()) + (rule->time > level->g2st()) + (rule->time > level->g3st());
            EXPECT_EQ(stars, s.stars) << rule->time << " s left";
            host.Run(60 * 5, 1.0 / 60.0);
            EXPECT_EQ(Main::Sington()->GetNowLevelData(s.level)->nowStars(), s.stars);
            EXPECT_TRUE(Main::Sington()->GetNowLevelData(s.level + 1)->isunlcok());
            for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
        }
        engine::Content::SetRoot({});
    }
}

}  // namespace
}  // namespace game
