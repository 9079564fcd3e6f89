#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameHost.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/selling/GoodTriger.h"
#include "levels/selling/SellGoodMission.h"
#include "levels/selling/SellLevelMission.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Image.h"
#include "shell/data/Main.h"
#include "shell/data/VexLevelDataData.h"
#include "shell/data/VexUserDataData.h"
#include "tests/support/OfflinePromotion.h"
#include "tests/support/PlayScript.h"
#include "ui/named/UITween.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The shipped drive's three legs, lingering some 12 s at each customer before the good is
// handed over.
constexpr const char* kLingeringDrive =
    "0.5 axis Vertical 1\n2.5 axis Vertical 0\n3.4 key Space down\n"
    "19.0 tapobject SellCanvas/Goods/Sell_good3\n19.5 key Space up\n"
    "20.0 axis Vertical 1\n21.9 axis Vertical 0\n22.6 key Space down\n"
    "38.5 tapobject SellCanvas/Goods/Sell_good1\n39.0 key Space up\n"
    "39.5 axis Vertical 1\n41.4 axis Vertical 0\n42.2 key Space down\n"
    "58.0 tapobject SellCanvas/Goods/Sell_good2\n58.5 key Space up\n";

struct SellingDrive {
    const char* name;
    std::string script;
    int stars;
};

// The selling level in the game host on the real physics: its markers become three customers
// of whom only the first waits, and the truck, spawned with its three goods loose in the
// cargo area, drives to each stop in turn and hands over the good wanted there. No good
// falls off on the way, every customer leaves happy, and the sale of the last one wins the
// level with the stars the drive deserves.
TEST(SellingPlay, TheTruckServesEachCustomerItsGoodAndWinsTheLevel) {
    for (const SellingDrive& drive : {SellingDrive{"good drive", test_support::LevelDrive("level4.txt"), 3},
                                      SellingDrive{"lingering drive", kLingeringDrive, 1}}) {
        SCOPED_TRACE(drive.name);
        ASSERT_FALSE(drive.script.empty());
        engine::testing::TempFolder data;
        engine::LogCapture log;
        GameHost::Options o = test_support::DrivenLevelGame(data, drive.script);
        {
            GameHost host(o);
            ASSERT_TRUE(host.ok());
            Main::Sington()->GetUserData()->set_nowlevel(4);
            host.Run(30, kFrame);
            CarParkGameRule* rule = CarParkGameRule::single.get();
            ASSERT_NE(rule, nullptr);
            EXPECT_EQ(rule->level, 4);
            SellLevelMission* level = SellLevelMission::single.get();
            ASSERT_NE(level, nullptr);
            ASSERT_EQ(level->list.size(), 3u);
            const int wanted[] = {3, 1, 2};
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(level->list[i]->good, wanted[i]);
                EXPECT_EQ(level->list[i]->gameObject()->activeSelf(), i == 0);
            }
            GoodTriger* cargo = engine::GameObject::FindObjectOfType<GoodTriger>();
            ASSERT_NE(cargo, nullptr);
            EXPECT_EQ(cargo->goods.size(), 3u) << "the three goods lie in the cargo area";

            bool warned = false;
            for (int i = 0; i < 60 * 90 && !rule->isWin && !rule->isFail; ++i) {
                host.Run(1, kFrame);
                warned = warned || UITween::GetIsTweening("YouLoseGoods");
            }
            ASSERT_TRUE(rule->isWin);
            EXPECT_FALSE(warned) << "a good fell off the truck";
            for (auto& customer : level->list) {
                ASSERT_TRUE(customer);
                EXPECT_TRUE(customer->isOver) << customer->goodName;
                ASSERT_TRUE(customer->peopleThink);
                EXPECT_EQ(customer->peopleThink->sprite, customer->happyFaceSprite) << customer->goodName;
            }
            EXPECT_TRUE(cargo->goods.empty());

            auto record = Main::Sington()->GetNowLevelData(4);
            const int stars = (rule->time > record->g1st()) + (rule->time > record->g2st()) + (rule->time > record->g3st());
            EXPECT_EQ(stars, drive.stars) << rule->time << " s left";
            host.Run(60 * 5, kFrame);
            EXPECT_EQ(Main::Sington()->GetNowLevelData(4)->nowStars(), drive.stars);
            EXPECT_TRUE(Main::Sington()->GetNowLevelData(5)->isunlcok());
            for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
        }
        engine::Content::SetRoot({});
    }
}

// A truck braked a little early, its nose just inside the first customer's stop, still sells
// there, and the sale calls the next customer.
TEST(SellingPlay, ASaleFromTheFrontEdgeOfAStopMovesTheLevelOn) {
    engine::testing::TempFolder data;
    GameHost::Options o = test_support::DrivenLevelGame(
        data, "0.5 axis Vertical 1\n2.13 axis Vertical 0\n2.73 key Space down\n7.0 tapobject SellCanvas/Goods/Sell_good3\n");
    {
        GameHost host(o);
        ASSERT_TRUE(host.ok());
        Main::Sington()->GetUserData()->set_nowlevel(4);
        host.Run(60 * 9, kFrame);
        SellLevelMission* level = SellLevelMission::single.get();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->list.size(), 3u);
        ASSERT_TRUE(level->list[0]->isOver) << "the first customer is served";
        EXPECT_EQ(level->nowIndex, 1);
        EXPECT_TRUE(level->list[1]->gameObject()->activeSelf());
    }
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game
