#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "app/GameHost.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/LevelCreator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "shell/data/Main.h"
#include "tests/support/OfflinePromotion.h"
#include "tests/support/PlayScript.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

struct YardRun {
    std::string keptBeforeStart;  // the candidates standing before the truck is at its start
    std::string kept;             // those left once it is
    std::string won;              // the win's line, stars and time
};

// Level 28 played by its script from the start of the level, with the random numbers started
// from `seed`.
void PlayLevel28(int seed, YardRun& out) {
    engine::testing::TempFolder data;
    engine::LogCapture log;
    GameHost::Options o = test_support::DrivenLevelGame(data, test_support::LevelDrive("level28.txt"));
    o.seed = seed;
    {
        GameHost host(o);
        ASSERT_TRUE(host.ok());
        Main::Sington()->GetUserData()->set_nowlevel(28);
        auto kept = [] {
            std::string names;
            auto* creator = engine::GameObject::FindObjectOfType<LevelCreator>();
            if (!creator) return names;
            for (int i = 0; i < creator->transform()->childCount(); ++i) {
                const std::string name = creator->transform()->GetChild(i)->name();
                if (name != "StartArea") names += name + " ";
            }
            return names;
        };
        host.Run(2, 1.0 / 60.0);
        out.keptBeforeStart = kept();
        host.Run(60, 1.0 / 60.0);
        out.kept = kept();
        CarParkGameRule* rule = CarParkGameRule::single.get();
        ASSERT_NE(rule, nullptr);
        for (int i = 0; i < 60 * 40 && !rule->isWin && !rule->isFail; ++i) host.Run(1, 1.0 / 60.0);
        EXPECT_TRUE(rule->isWin);
        host.Run(5 * 60, 1.0 / 60.0);  // the win is paid and logged as its panel opens, 4 s on
    }
    for (const std::string& line : log.Messages(engine::LogType::Log))
        if (line.rfind("Level 28 won: ", 0) == 0) out.won = line.substr(0, line.find(" stars") + 6);
    for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
}

// The cargo yard of level 28 keeps two of its four candidate crates and one of its two parked
// cars once the truck stands at its start: which ones follows the random numbers, so the same
// seed lays the same yard and another seed another one, and every yard leaves the scripted
// drive its win and its stars.
TEST(YardLayout, EachSeedLaysItsOwnYardAndTheDriveStillWinsAsWritten) {
    std::map<int, YardRun> runs;
    for (const int seed : {3, 3, 8}) {
        SCOPED_TRACE(seed);
        YardRun run;
        PlayLevel28(seed, run);
        EXPECT_EQ(run.keptBeforeStart, "Spot0 Spot1 Spot2 Spot3 Final0 Final1 ");
        EXPECT_EQ(run.kept.size(), std::string("SpotN SpotN FinalN ").size()) << run.kept;
        if (runs.count(seed)) EXPECT_EQ(run.kept, runs[seed].kept) << "the same seed, the same yard";
        runs[seed] = run;
    }
    EXPECT_NE(runs[3].kept, runs[8].kept);
    EXPECT_EQ(runs[3].won, runs[8].won);
    EXPECT_FALSE(runs[3].won.empty());
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game
