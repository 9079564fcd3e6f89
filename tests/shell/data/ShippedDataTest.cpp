/*
 * Holds the shipped tables to the counts, key patterns and price order that the game's data must
 * keep. Expected keys are generated from numbered names and compared with the schemas' key lists,
 * then typed records are walked in list order, with each price compared to the one before. Nothing
 * is saved beforehand by these tests, so owned flags and levels are the starting values of a new
 * game. Each test ends by requiring an empty log, which also catches lookups that fell back to a
 * blank record with an error line.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataFixture.h"
#include "shell/data/VexCarData.h"
#include "shell/data/VexDataExtensions.h"
#include "shell/data/VexGoodInfoData.h"
#include "shell/data/VexItemData.h"
#include "shell/data/VexLevelDataData.h"
#include "shell/data/VexLookup.h"
#include "shell/data/VexSceneDataData.h"
#include "shell/data/VexUnlockTypeData.h"
#include "shell/data/VexUserDataData.h"

namespace game::test {
namespace {

using engine::LogType;
using Ext = VexDataExtensions;

// The game's own tables: every item the game asks for is there, and the balance holds.
class ShippedDataTest : public DataTest {
protected:
    ShippedDataTest() { LoadShippedTables(); }

    // An unknown schema has a null key list; it becomes an empty vector here, so the comparison
    // fails with a readable message instead of a crash.
    std::vector<std::string> Keys(const char* schema) {
        const std::vector<std::string>* keys = tables.KeysOf(schema);
        return keys ? *keys : std::vector<std::string>{};
    }
    // Counts from 1, so Numbered("car", 3) gives car1, car2, car3. A count of zero gives an empty
    // list.
    static std::vector<std::string> Numbered(const std::string& prefix, int count, const std::string& suffix = "") {
        std::vector<std::string> keys;
        for (int i = 1; i <= count; ++i) keys.push_back(prefix + std::to_string(i) + suffix);
        return keys;
    }
    void ExpectNoLogLines() {
        // Prints the logged messages on failure, so the broken item can be found from the test
        // output.
        EXPECT_EQ(world.log().Count(LogType::Error), 0u) << ::testing::PrintToString(world.log().Messages(LogType::Error));
        EXPECT_EQ(world.log().Count(LogType::Warning), 0u)
            << ::testing::PrintToString(world.log().Messages(LogType::Warning));
    }
};

TEST_F(ShippedDataTest, EverySchemaHoldsExactlyItsItems) {
    EXPECT_EQ(Keys("UserData"), std::vector<std::string>{"UserData"});
    // Comparing vectors fixes the order too, which the rising price checks below depend on.
    EXPECT_EQ(Keys("Car"), Numbered("car", 7));
    EXPECT_EQ(Keys("LevelData"), Numbered("level", 40));
    EXPECT_EQ(Keys("SceneData"), Numbered("scene", 6));
    EXPECT_EQ(Keys("GoodInfo"), Numbered("good", 10));
    EXPECT_EQ(Keys("UnlockType"), (std::vector<std::string>{"Coin", "WatchAd", "CoinAndWatchAd", "Gift"}));

    // A set, because the order of items across cars and kinds is left free.
    std::set<std::string> expectedItems;
    for (const std::string& car : Numbered("car", 7))
        for (const char* kind : {"_Paint", "_Borad", "_Wheel"})
            for (const std::string& key : Numbered(car + kind, 5)) expectedItems.insert(key);
    const std::vector<std::string> items = Keys("Item");
    // 7 cars with 3 kinds of 5 items make 105. The vector's size is checked as well because the
    // set below would hide a duplicate key.
    EXPECT_EQ(items.size(), 105u);
    EXPECT_EQ(std::set<std::string>(items.begin(), items.end()), expectedItems);
    // The sum is 173; an item outside these seven schemas would raise the dictionary's size above
    // it.
    EXPECT_EQ(dictionary()->size(), 1u + 7 + 105 + 40 + 6 + 10 + 4);
    ExpectNoLogLines();
}

TEST_F(ShippedDataTest, ThePlayerStartsOnLevelOneWithOwnedCarAndMap) {
    auto user = Ext::TryGetCustom<VexUserDataData>("UserData");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->nowlevel(), 1);
    EXPECT_GT(user->money(), 0);
    // nowcar holds a plain key, not a reference, so it has to be looked up. A missing item gives
    // null here, hence the ASSERT lines before the records are used.
    auto car = Ext::TryGetCustom<VexCarData>(user->nowcar());
    auto map = Ext::TryGetCustom<VexSceneDataData>(user->nowScene());
    auto level = Ext::TryGetCustom<VexLevelDataData>("level" + std::to_string(user->nowlevel()));
    ASSERT_NE(car, nullptr);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(car->Key, "car1");
    EXPECT_TRUE(car->isunlcok());
    EXPECT_TRUE(map->isunlcok());
    EXPECT_TRUE(level->isunlcok());
    ExpectNoLogLines();
}

TEST_F(ShippedDataTest, EveryCarResolvesItsKindAndOwnItems) {
    const std::set<std::string> kinds = {"Coin", "WatchAd", "CoinAndWatchAd", "Gift"};
    std::set<std::string> goodNames;
    for (const auto& good : Ext::GetDataList<VexGoodInfoData>()) {
        EXPECT_GT(good->money(), 0) << good->Key;
        // Cars list their goods by sceneName, such as "Apple", and not by the good's key, such as
        // "good1".
        goodNames.insert(good->sceneName());
    }
    // Two goods sharing a name would collapse in the set and leave fewer than ten.
    EXPECT_EQ(goodNames.size(), 10u);

    // Starting at -1 lets the first car be free, while starting the upgrade price at 0 makes even
    // the first upgrade cost something.
    int previousPrice = -1;
    int previousUpgrade = 0;
    for (const auto& car : Ext::GetDataList<VexCarData>()) {
        SCOPED_TRACE(car->Key);
        // An unlockType naming a missing item resolves to a blank record with an empty Key, which
        // is not among the kinds.
        EXPECT_TRUE(kinds.count(car->unlockType()->Key));
        EXPECT_EQ(car->nowLevel(), 0);
        EXPECT_GT(car->money(), previousPrice);
        EXPECT_GT(car->upDateMoney(), previousUpgrade);
        previousPrice = car->money();
        previousUpgrade = car->upDateMoney();
        EXPECT_GT(car->speed(), 0.0f);
        EXPECT_GT(car->handl(), 0.0f);
        EXPECT_GT(car->speedAdd(), 0.0f);
        EXPECT_FALSE(car->toshow().empty());

        // The list member is a reference into the car, which the loop keeps alive, so no list is
        // copied. firstOwned is false for _Borad because a new car comes with a paint and a wheel
        // but no owned borad.
        const struct {
            const std::vector<std::shared_ptr<VexItemData>>& list;
            const char* kind;
            bool firstOwned;
        } lists[] = {{car->paint_list, "_Paint", true}, {car->wheel_list, "_Wheel", true}, {car->borad_list, "_Borad", false}};
        for (const auto& [list, kind, firstOwned] : lists) {
            ASSERT_EQ(list.size(), 5u) << kind;
            // Restarts for each list, since prices need to rise within one kind but not across
            // kinds.
            int previousItemPrice = -1;
            for (size_t i = 0; i < list.size(); ++i) {
                // List positions count from 0 and keys from 1, so paint_list[0] of car1 must be
                // car1_Paint1.
                EXPECT_EQ(list[i]->Key, car->Key + kind + std::to_string(i + 1));
                EXPECT_GT(list[i]->money(), previousItemPrice) << list[i]->Key;
                EXPECT_FALSE(list[i]->resouce().empty()) << list[i]->Key;
                EXPECT_FALSE(list[i]->icon().empty()) << list[i]->Key;
                EXPECT_GT(list[i]->paintcolor().a, 0.0f) << list[i]->Key;
                previousItemPrice = list[i]->money();
            }
            EXPECT_EQ(list[0]->isunlcok(), firstOwned) << kind;
        }
        // The fitted paint and wheel must be the first of their lists, the ones checked above as
        // owned; otherwise a new car would wear something the player lacks.
        EXPECT_EQ(car->nowpaint()->Key, car->paint_list[0]->Key);
        EXPECT_EQ(car->nowwheel()->Key, car->wheel_list[0]->Key);
        EXPECT_TRUE(car->nowpaint()->isunlcok());
        EXPECT_TRUE(car->nowwheel()->isunlcok());

        EXPECT_FALSE(car->goodsList.empty());
        for (const std::string& good : car->goodsList) EXPECT_TRUE(goodNames.count(good)) << good;
    }
    EXPECT_TRUE(Ext::TryGetCustom<VexCarData>("car1")->isunlcok());
    ExpectNoLogLines();
}

TEST_F(ShippedDataTest, EveryLevelHasAClockAndOrderedStarThresholds) {
    const auto levels = Ext::GetDataList<VexLevelDataData>();
    ASSERT_EQ(levels.size(), 40u);
    for (const auto& level : levels) {
        SCOPED_TRACE(level->Key);
        EXPECT_GT(level->Time(), 0.0f);
        // Together these lines demand 0 <= g1st < g2st < g3st < Time. Values of 9, 27, 45 and 90
        // would pass; two equal thresholds would not.
        EXPECT_LT(level->g3st(), level->Time());
        EXPECT_GT(level->g3st(), level->g2st());
        EXPECT_GT(level->g2st(), level->g1st());
        EXPECT_GE(level->g1st(), 0.0f);
        EXPECT_GT(level->money(), 0);
        EXPECT_EQ(level->nowStars(), 0);
        // Checks both directions: level1 is owned at the start and the other 39 levels are not.
        EXPECT_EQ(level->isunlcok(), level->Key == "level1");
    }
    ExpectNoLogLines();
}

TEST_F(ShippedDataTest, MapsRiseInPriceAndNameTheirLook) {
    int previousPrice = -1;
    for (const auto& map : Ext::GetDataList<VexSceneDataData>()) {
        SCOPED_TRACE(map->Key);
        EXPECT_GT(map->money(), previousPrice);
        previousPrice = map->money();
        EXPECT_EQ(map->isunlcok(), map->Key == "scene1");
        EXPECT_GT(map->light(), 0.0f);
        // The accessors return references to strings inside the record, so these pointers stay
        // valid while map holds it.
        for (const std::string* text : {&map->viewImage(), &map->roadTexture(), &map->cliffTexture(),
                                        &map->groundTexture(), &map->twoTexture(), &map->bottomTexture(),
                                        &map->info(), &map->sceneShowName()})
            EXPECT_FALSE(text->empty());
    }
    ExpectNoLogLines();
}

}  // namespace
}  // namespace game::test
