/*
 * Checks how numbered markers turn into customers and how a selling level moves from one customer
 * to the next. The number mapping is tested alone, then a level is built from child objects and
 * stepped so that it can replace its markers before the list is read.
 */
#include <gtest/gtest.h>

#include "levels/SellGoodMission.h"
#include "levels/SellLevelMission.h"
#include "levels/SellMissionChanger.h"
#include "platform/core/Debug.h"
#include "platform/runtime/NotificationCenter.h"
#include "tests/levels/LevelWorld.h"

namespace game::levels_test {
namespace {

class Selling : public LevelWorld {};

TEST(SellingTable, MarkerNumbersMapToTheGoodsCustomersWant) {
    // Each row is a marker number and the good it stands for. The second argument of CustomerGood
    // is the fallback, returned for numbers outside 1 to 10.
    const int table[][2] = {{1, 6}, {2, 7}, {3, 1}, {4, 4}, {5, 2}, {6, 5}, {7, 8}, {8, 9}, {9, 3}, {10, 10}};
    for (const auto& row : table) EXPECT_EQ(SellLevelMission::CustomerGood(row[0], 1), row[1]) << row[0];
    for (int outside : {0, 11, -3}) EXPECT_EQ(SellLevelMission::CustomerGood(outside, 4), 4) << outside;
}

// Markers become customers of the shipped template, the car's point is no customer, a child
// without a marker is skipped with an error, and only the first customer waits.
TEST_F(Selling, MarkersBecomeCustomersAndOnlyTheFirstWaits) {
    engine::LogCapture log;
    auto* root = engine::GameObject::Create("SellLevel");
    auto* level = root->AddComponent<SellLevelMission>();
    engine::GameObject::Create("CarCreatPoint")->transform()->SetParent(root->transform(), false);
    engine::GameObject::Create("Stray")->transform()->SetParent(root->transform(), false);
    // 3 maps to good 1 and 10 maps to itself, while 42 has no mapping and leaves the template's 1.
    for (int good : {3, 10, 42}) {
        auto* m = engine::GameObject::Create("Marker");
        m->AddComponent<SellMissionChanger>()->good = good;
        m->transform()->SetParent(root->transform(), false);
    }
    world.Step(2);
    ASSERT_EQ(level->list.size(), 3u);
    EXPECT_EQ(level->list[0]->good, 1);
    EXPECT_EQ(level->list[1]->good, 10);
    EXPECT_EQ(level->list[2]->good, 1) << "out of range keeps the template's value";
    EXPECT_TRUE(level->list[0]->gameObject()->activeSelf());
    EXPECT_FALSE(level->list[1]->gameObject()->activeSelf());
    EXPECT_NE(root->transform()->Find("CarCreatPoint"), nullptr);
    EXPECT_TRUE(log.Contains("Stray is no customer marker"));
    for (auto& c : level->list) EXPECT_EQ(c->transform()->parent(), root->transform());

    // Two calls move the index from 0 to 2, the last of three customers. The two calls after that
    // must leave it there.
    level->ChangeNextMission();
    level->ChangeNextMission();
    EXPECT_TRUE(level->list[2]->gameObject()->activeSelf());
    level->ChangeNextMission();
    level->ChangeNextMission();
    EXPECT_EQ(level->nowIndex, 2) << "after the last the index stays on it";
}

TEST_F(Selling, ALevelWithoutCustomersLogsAndWaitsForNone) {
    engine::LogCapture log;
    auto* level = engine::GameObject::Create("SellLevel")->AddComponent<SellLevelMission>();
    world.Step(2);
    EXPECT_TRUE(level->list.empty());
    // With an empty list the current customer is null, so callers have to check for it.
    EXPECT_EQ(level->GetNowMission(), nullptr);
    EXPECT_TRUE(log.Contains("has no customers"));
}

}  // namespace
}  // namespace game::levels_test
