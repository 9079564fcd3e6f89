#include <gtest/gtest.h>

#include <string>

#include "app/GameHost.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/nodes/GuidePointNode.h"
#include "levels/parking/ParkArea.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "shell/data/Main.h"
#include "tests/support/OfflinePromotion.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

constexpr int kLastLevel = 40;  // it opens no level after it

struct LevelScript {
    const char* file;
    int level;
    int stars;
};

// Each parking level's play script, played from the start of the game through the menus to its
// level, on the level's shipped template and the real physics: the drive passes every guide
// point of the route, standing in the bay wins the level, and the stars it is written for are
// saved.
TEST(ParkingLevels, EachScriptedDrivePassesTheRouteParksInTheBayAndEarnsItsStars) {
    for (LevelScript s : {LevelScript{"level1.txt", 1, 3}, LevelScript{"level1-slow.txt", 1, 1},
                          LevelScript{"level5.txt", 5, 3}, LevelScript{"level6.txt", 6, 3},
                          LevelScript{"level8.txt", 8, 3}, LevelScript{"level18.txt", 18, 2},
                          LevelScript{"level20.txt", 20, 2}, LevelScript{"level25.txt", 25, 2}, LevelScript{"level33.txt", 33, 2}, LevelScript{"level39.txt", 39, 2},
                          LevelScript{"level40.txt", 40, 2}}) {
        SCOPED_TRACE(s.file);
        engine::testing::TempFolder data;
        engine::LogCapture log;
        GameHost::Options o = test_support::ShippedGame(data);
        {
            // A player who has started the game before and won the levels before this one.
            GameHost before(o);
            engine::Prefs::SetInt("hasStartUpBefore", 1);
            for (int k = 1; k < s.level; ++k) {
                engine::Prefs::SetInt("level" + std::to_string(k) + "_nowStars", 3);
                engine::Prefs::SetInt("level" + std::to_string(k + 1) + "_isunlcok", 1);
            }
            // The level panel opens on the page of the last level won.
            if (s.level > 1) engine::Prefs::SetInt("UserData_nowlevel", s.level - 1);
            engine::Prefs::Save();
        }
        o.scriptFile = std::string(CARPARK_SOURCE_DIR) + "/tests/play/" + s.file;
        {
            GameHost host(o);
            ASSERT_TRUE(host.ok());
            for (int i = 0; i < 60 * 60 && !CarParkGameRule::single; ++i) host.Run(1, 1.0 / 60.0);
            CarParkGameRule* rule = CarParkGameRule::single.get();
            ASSERT_NE(rule, nullptr) << "the menus lead to the level";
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
            if (s.level < kLastLevel) EXPECT_TRUE(Main::Sington()->GetNowLevelData(s.level + 1)->isunlcok());
            // The splash's and the loader's own lines on the way to the level are not the level's;
            // the last level's win looks up the level after it, which the table does not have.
            const std::string pastTheLast =
                "Null Item Of Target Key: (VexLevelDataData).(level" + std::to_string(kLastLevel + 1) + ")";
            for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log))
                if (e.rfind("ApplicationLoadLevel", 0) != 0 && e.rfind(" delay ", 0) != 0 && e != pastTheLast)
                    ADD_FAILURE() << e;
        }
        engine::Content::SetRoot({});
    }
}

}  // namespace
}  // namespace game
