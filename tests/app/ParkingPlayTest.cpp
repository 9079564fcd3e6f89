#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "app/GameHost.h"
#include "levels/parking/BusParkMission.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/parking/DancePeople.h"
#include "levels/parking/ParkArea.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/testing/TempFolder.h"
#include "tests/support/OfflinePromotion.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

// The play scene in the game host with one of the test levels in place of the player's level,
// the way the level editor plays a level it holds: the car is spawned by the level's car node
// on the real physics and driven by scripted car-input axes.
class ParkingPlay : public ::testing::Test {
protected:
    ~ParkingPlay() override { engine::Content::SetRoot({}); }

    GameHost& Start(const std::string& level, const std::string& script) {
        GameHost::Options o = test_support::DrivenLevelGame(data, script);
        host = std::make_unique<GameHost>(o);
        EXPECT_TRUE(host->ok());
        host->Run(1, kFrame);
        rule = CarParkGameRule::single.get();
        EXPECT_NE(rule, nullptr);
        if (!rule) return *host;
        rule->EditorLevel = true;
        engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Level/" + level));
        return *host;
    }
    engine::Transform* Car() const { return rule && rule->userCar ? rule->userCar->transform() : nullptr; }
    // Runs until `done` holds or `seconds` of play have passed; false on time-out.
    template <class F>
    bool RunUntil(double seconds, F done) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            host->Run(1, kFrame);
        }
        return done();
    }

    static constexpr double kFrame = 1.0 / 60.0;
    engine::testing::TempFolder data;
    engine::LogCapture log;
    std::unique_ptr<GameHost> host;
    CarParkGameRule* rule = nullptr;
};

// Throttle for two seconds from 20 m out, coast, then the handbrake until the bus stands:
// it comes to rest inside the bay, clear of its edges.
constexpr const char* kDriveIntoBay =
    "0.5 axis Vertical 1\n"
    "2.5 axis Vertical 0\n"
    "3.4 key Space down\n"
    "7.0 key Space up\n";

TEST_F(ParkingPlay, TheSpawnedBusDrivenIntoTheBayStandsThereUntilTheBayIsTaken) {
    Start("TestParkBay", kDriveIntoBay);
    ASSERT_TRUE(RunUntil(1.0, [&] { return Car() != nullptr; })) << "the level's car node spawns the bus";
    EXPECT_EQ(Car()->gameObject()->name(), "car1(Clone)");
    ParkArea* bay = engine::GameObject::FindObjectOfType<ParkArea>();
    ASSERT_NE(bay, nullptr);
    EXPECT_TRUE(RunUntil(30.0, [&] { return bay->succeed; }))
        << "bus at " << Car()->position().x << ", " << Car()->position().z << "; held " << bay->time << " s";
    EXPECT_EQ(bay->time, bay->completeTime);
    EXPECT_FALSE(bay->bar) << "the hold bar goes with the hold";
    EXPECT_EQ(engine::GameObject::Find("ParkInfo(Clone)"), nullptr);
    EXPECT_LT(std::fabs(Car()->position().z), 1.0f);
    for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
}

// The same drive to a bus stop: once the bus stands in the stop's bay, the passengers left
// at the stop walk into it, and when the last is aboard the stop is gone.
TEST_F(ParkingPlay, ABusStandingAtTheStopBoardsItsPassengers) {
    Start("TestBusStop", kDriveIntoBay);
    ASSERT_TRUE(RunUntil(2.0, [] { return engine::GameObject::FindObjectOfType<BusParkMission>() != nullptr; }));
    BusParkMission* stop = engine::GameObject::FindObjectOfType<BusParkMission>();
    host->Run(2, kFrame);
    const size_t waiting = stop->list.size();
    EXPECT_TRUE(waiting == 3 || waiting == 4) << waiting << " of the 7 wait for the bus";
    std::vector<engine::Ref<DancePeople>> passengers(stop->list.begin(), stop->list.end());
    ASSERT_TRUE(RunUntil(30.0, [&] { return stop->detect; })) << "the bus parks at the stop";
    engine::Ref<BusParkMission> alive(stop);
    engine::Transform* door = Car()->Find("Door");
    ASSERT_NE(door, nullptr);
    host->Run(60, kFrame);
    EXPECT_GT(std::fabs(engine::Mathf::DeltaAngle(door->localEulerAngles().y, 0.0f)), 45.0f) << "the door opens";
    int boarding = 60;
    for (; alive && boarding < 60 * 30; ++boarding) host->Run(1, kFrame);
    EXPECT_FALSE(alive) << "everyone boards and the stop goes";
    EXPECT_GE(boarding / 60.0, 2.0 * static_cast<double>(waiting - 1)) << "one passenger every 2 s";
    host->Run(60, kFrame);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(door->localEulerAngles().y, 0.0f), 0.0f, 1.0f) << "and it closes";
    for (const auto& p : passengers) EXPECT_FALSE(p) << "every passenger went with the stop";
    EXPECT_EQ(engine::GameObject::Find("BusStop(Clone)"), nullptr);
    for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace game
