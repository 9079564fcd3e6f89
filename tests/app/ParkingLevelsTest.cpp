#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameHost.h"
#include "levels/CarParkGameRule.h"
#include "levels/GuidePointNode.h"
#include "levels/ParkArea.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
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

// Each parking level's play script, driven from the moment its play scene has loaded on the
// level's shipped template and the real physics: the drive passes every guide point of the
// route, standing in the bay wins the level, and the stars it is written for are saved.
TEST(ParkingLevels, EachScriptedDrivePassesTheRouteParksInTheBayAndEarnsItsStars) {
    for (LevelScript s : {LevelScript{"level1.txt", 1, 3}, LevelScript{"level1-slow.txt", 1, 1},
                          LevelScript{"level5.txt", 5, 3}, LevelScript{"level6.txt", 6, 3}}) {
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
            for (int i = 0; i < 60 * 120 && !rule->isWin && !rule->isFail; ++i) host.Run(1, 1.0 / 60.0);
            ASSERT_TRUE(rule->isWin);
            ASSERT_EQ(rule->level, s.level);
            ParkArea* bay = engine::GameObject::FindObjectOfType<ParkArea>();
            ASSERT_NE(bay, nullptr);
            EXPECT_TRUE(bay->succeed) << "won by taking the bay";
            auto points = engine::GameObject::FindObjectsOfType<GuidePointNode>();
            EXPECT_GE(points.size(), 2u);
            for (GuidePointNode* p : points) {
                const std::string& name = p->gameObject()->name();
                EXPECT_TRUE(name.size() > 6 && name.compare(name.size() - 6, 6, "--Done") == 0) << name << " was not passed";
            }

            auto level = Main::Sington()->GetNowLevelData(s.level);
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
