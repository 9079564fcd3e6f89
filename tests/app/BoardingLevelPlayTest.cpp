#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "levels/parking/BusParkMission.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/parking/CarrierPerson.h"
#include "levels/parking/CarryMission.h"
#include "levels/parking/DancePeople.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/physics/CarController.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "shell/data/Main.h"
#include "tests/support/OfflinePromotion.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A shipped play script as it stands, or with its last departure (the last full throttle)
// and every line after it put off by `lateBy` seconds: the same drive, dawdling at the stop.
std::string ScriptOf(int level, double lateBy) {
    std::ifstream in(std::string(CARPARK_SOURCE_DIR) + "/tests/play/level" + std::to_string(level) + ".txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    size_t departure = lines.size();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find("axis Vertical 1") != std::string::npos) departure = i;
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i < departure || lines[i].empty() || lines[i][0] == '#') {
            out += lines[i] + "\n";
            continue;
        }
        std::istringstream fields(lines[i]);
        double time = 0;
        std::string rest;
        fields >> time;
        std::getline(fields, rest);
        out += std::to_string(time + lateBy) + rest + "\n";
    }
    return out;
}

// What became of the level's stop or pickup and of the people who waited there, watched
// frame by frame.
template <class Mission>
struct Boarding {
    using Person = typename decltype(Mission::list)::value_type;
    engine::Ref<Mission> mission;
    bool seen = false;
    bool parked = false;          // the vehicle was taken in
    bool goneBeforeWin = false;   // the level was not yet won in the mission's last frame
    std::vector<Person> people;   // those waiting when the vehicle was taken in
    std::vector<float> lastGap;   // each one's flat distance to the vehicle when last seen out

    void Watch(const CarParkGameRule& rule) {
        if (!seen) {
            mission = engine::GameObject::FindObjectOfType<Mission>();
            seen = static_cast<bool>(mission);
        }
        if (mission) {
            if (!parked && mission->detect) {
                parked = true;
                people.assign(mission->list.begin(), mission->list.end());
                lastGap.assign(people.size(), 1e9f);
            }
            goneBeforeWin = !rule.isWin;
        }
        if (!rule.userCar) return;
        const engine::Vector3 car = rule.userCar->transform()->position();
        for (size_t i = 0; i < people.size(); ++i) {
            if (!people[i] || !people[i]->gameObject()->activeSelf()) continue;
            engine::Vector3 gap = people[i]->transform()->position() - car;
            gap.y = 0;
            lastGap[i] = gap.magnitude();
        }
    }
};

struct Outcome {
    bool won = false;
    float timeLeft = 0;
};

// Runs the game until the level is won or lost (or two minutes have passed), watching the
// stop from the moment the level starts; the log then holds only the level's lines.
template <class Mission>
Outcome PlayAndCheckTheBoarding(GameHost& host, engine::LogCapture& log) {
    CarParkGameRule* rule = nullptr;
    Boarding<Mission> boarding;
    for (int i = 0; i < 150 * 60 && !(rule && (rule->isWin || rule->isFail)); ++i) {
        host.Run(1, kFrame);
        if (!rule && (rule = CarParkGameRule::single.get())) log.Clear();
        if (rule) boarding.Watch(*rule);
    }
    if (!rule) {
        ADD_FAILURE() << "the level never started";
        return {};
    }
    EXPECT_TRUE(boarding.parked) << "the vehicle is taken in at the stop";
    EXPECT_GE(boarding.people.size(), 3u);
    for (size_t i = 0; i < boarding.lastGap.size(); ++i)
        EXPECT_LT(boarding.lastGap[i], 1.5f) << "person " << i << " was last seen out beside the vehicle";
    EXPECT_FALSE(boarding.mission) << "the stop goes once everyone is aboard";
    EXPECT_TRUE(boarding.goneBeforeWin);
    return {rule->isWin, rule->time};
}

// Each boarding level played by its shipped script from the start of the game, with the
// levels before it won, on time and late: the vehicle is taken in at the stop, everyone who
// waited gets aboard, the stop goes, and only then is the finish reached; the stars saved
// are those of the drive, and the next level opens.
TEST(BoardingLevelPlay, TheShippedDrivesBoardEveryoneBeforeTheWinAndEarnTheirStars) {
    struct Case {
        int level;
        double lateBy;
        int stars;
    };
    for (Case c : {Case{2, 0, 3}, Case{2, 25, 1}, Case{3, 0, 3}, Case{3, 25, 1}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", late by " + std::to_string(c.lateBy));
        engine::testing::TempFolder data;
        engine::LogCapture log;
        GameHost::Options o = test_support::ShippedGame(data);
        o.scriptFile = data / "play.txt";
        std::ofstream(o.scriptFile) << ScriptOf(c.level, c.lateBy);
        {
            GameHost host(o);
            ASSERT_TRUE(host.ok());
            // A player who has launched the game before and won the levels before this one.
            engine::Prefs::SetInt("hasStartUpBefore", 1);
            for (int won = 1; won < c.level; ++won) {
                Main::Sington()->GetNowLevelData(won)->set_nowStars(3);
                Main::Sington()->GetNowLevelData(won + 1)->set_isunlcok(true);
            }
            const Outcome out = c.level == 2 ? PlayAndCheckTheBoarding<BusParkMission>(host, log)
                                             : PlayAndCheckTheBoarding<CarryMission>(host, log);
            ASSERT_TRUE(out.won) << out.timeLeft << " s left";
            host.Run(60 * 6, kFrame);
            for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
        }
        GameHost again(o);
        EXPECT_EQ(Main::Sington()->GetNowLevelData(c.level)->nowStars(), c.stars);
        EXPECT_TRUE(Main::Sington()->GetNowLevelData(c.level + 1)->isunlcok());
        engine::Content::SetRoot({});
    }
}

}  // namespace
}  // namespace game
