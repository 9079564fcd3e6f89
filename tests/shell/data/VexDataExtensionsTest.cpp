/*
 * Checks the helpers that find records by key, in the loaded tables or in a list the caller
 * supplies. The forms differ in how they report a miss: null, -1, false with a blank record, or a
 * shorter list, often with an error line. Tests compare the exact log messages, since these also
 * show how far a scan went, and clear the log where a second count must start from zero.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataFixture.h"
#include "SmallTables.h"
#include "shell/data/VexCarData.h"
#include "shell/data/VexDataExtensions.h"
#include "shell/data/VexGoodInfoData.h"
#include "shell/data/VexItemData.h"
#include "shell/data/VexLevelDataData.h"
#include "shell/data/VexUnlockTypeData.h"

namespace game::test {
namespace {

using engine::LogType;
using Ext = VexDataExtensions;

class VexDataExtensionsTest : public DataTest {
protected:
    VexDataExtensionsTest() { LoadTables(kSmallTables); }

    // Makes a record with just a key and no table lookup, so lists can hold blank or duplicate
    // entries.
    static std::shared_ptr<VexItemData> Item(std::string key) { return std::make_shared<VexItemData>(std::move(key)); }
};

TEST_F(VexDataExtensionsTest, KeysOfARecordClassComeFromTheSchemaNamedAfterIt) {
    ASSERT_NE(Ext::GetKeysList<VexLevelDataData>(), nullptr);
    EXPECT_EQ(*Ext::GetKeysList<VexLevelDataData>(), (std::vector<std::string>{"level1", "level2"}));
    // Compares pointers: both forms must return the same list, not equal copies. The schema name
    // is the class name without the leading Vex and one trailing Data, so VexLevelDataData gives
    // LevelData.
    EXPECT_EQ(Ext::GetKeysList<VexLevelDataData>(), Ext::GetKeysList("LevelData"));
    EXPECT_EQ(Ext::GetKeysList<VexUnlockTypeData>(), Ext::GetKeysList("UnlockType"));
    EXPECT_EQ(*Ext::GetKeysList<VexGoodInfoData>(), std::vector<std::string>{"good1"});
    EXPECT_EQ(Ext::GetKeysList("Truck"), nullptr);
}

TEST_F(VexDataExtensionsTest, ElementIndexWithAnEmptyKeyScansNothing) {
    const std::vector<std::shared_ptr<VexItemData>> items = {Item("a"), nullptr, Item("")};
    EXPECT_EQ(Ext::GetElementIndex(items, ""), -1);
    // Exactly one line proves that no scan took place, as the null at index 1 would have logged
    // its own. The blank entry at index 2 is not a match for an empty key.
    EXPECT_EQ(world.log().Messages(LogType::Error), std::vector<std::string>{"Data Key is null"});

    world.log().Clear();
    EXPECT_EQ(Ext::GetElementIndex(items, std::shared_ptr<VexItemData>()), -1);
    EXPECT_EQ(Ext::GetElementIndex(items, Item("")), -1);
    EXPECT_EQ(world.log().Messages(LogType::Error), (std::vector<std::string>{"Data Key is null", "Data Key is null"}));
}

TEST_F(VexDataExtensionsTest, ElementIndexSkipsEmptyEntriesWithALine) {
    const std::vector<std::shared_ptr<VexItemData>> items = {Item("a"), nullptr, Item(""), Item("b"), Item("b")};
    // The scan logs indexes 1 and 2, stops at the first "b" at 3 and never reaches the duplicate
    // at 4.
    EXPECT_EQ(Ext::GetElementIndex(items, "b"), 3);
    EXPECT_EQ(world.log().Messages(LogType::Error),
              (std::vector<std::string>{"Error : list[1] is null!", "Error : list[2] is null!"}));
    // Matches by key, not by identity: this Item("a") is a different object from the one in the
    // list.
    EXPECT_EQ(Ext::GetElementIndex(items, Item("a")), 0);
    EXPECT_EQ(Ext::GetElementIndex(items, "c"), -1);

    std::shared_ptr<VexItemData> found;
    EXPECT_TRUE(Ext::TryGetCustom(items, "b", found));
    EXPECT_EQ(found, items[3]);
    EXPECT_EQ(Ext::TryGetCustom(items, "c"), nullptr);
    // Null and blank entries both become "", so positions in the key list still match the record
    // list.
    EXPECT_EQ(Ext::GetKeysList(items), (std::vector<std::string>{"a", "", "", "b", "b"}));
}

TEST_F(VexDataExtensionsTest, TypedLookupsTellMissingItemsApart) {
    EXPECT_EQ(Ext::TryGetCustom<VexCarData>("car1")->money(), 900);
    EXPECT_EQ(Ext::TryGetCustom<VexCarData>("car5"), nullptr);

    std::shared_ptr<VexCarData> car;
    // The bool form fills the output with a blank record on a miss, where the form above returns
    // null.
    EXPECT_FALSE(Ext::TryGetCustom("car5", car));
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(Ext::IsNullOrEmpty(car));
    EXPECT_TRUE(Ext::IsNullOrEmpty(std::shared_ptr<VexCarData>()));
    EXPECT_TRUE(Ext::TryGetCustom("car1", car));
    EXPECT_FALSE(Ext::IsNullOrEmpty(car));
}

TEST_F(VexDataExtensionsTest, DataListsKeepOrderAndSkipMissingKeys) {
    // The result follows the order asked for, not the table's. The missing key is dropped, so
    // result indexes may not line up with the keys passed in.
    auto paints = Ext::GetDataList<VexItemData>(std::vector<std::string>{"car1_Paint3", "nope", "car1_Paint1"});
    ASSERT_EQ(paints.size(), 2u);
    EXPECT_EQ(paints[0]->Key, "car1_Paint3");
    EXPECT_EQ(paints[1]->Key, "car1_Paint1");
    EXPECT_TRUE(world.log().Contains("Null Item Of Target Key: (VexItemData).(nope)", LogType::Error));

    auto levels = Ext::GetDataList<VexLevelDataData>();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1]->Time(), 100.0f);
    // Three paints and one wheel share the Item schema.
    EXPECT_EQ(Ext::GetDataList<VexItemData>("Item").size(), 4u);
    EXPECT_TRUE(Ext::GetDataList<VexItemData>("Truck").empty());
}

TEST_F(VexDataExtensionsTest, ExistKeyLogsAMissingKey) {
    EXPECT_TRUE(Ext::ExistKey("car1"));
    EXPECT_FALSE(Ext::ExistKey("car9"));
    EXPECT_EQ(world.log().Messages(LogType::Error), std::vector<std::string>{"Null Item Of Target Key:car9"});
}

}  // namespace
}  // namespace game::test
