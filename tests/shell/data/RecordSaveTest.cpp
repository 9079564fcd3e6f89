/*
 * Checks how a record's fields combine table values with values saved in engine::Prefs, and what
 * the setters write back. A test looks a record up by item key, changes it through setters or
 * plants entries straight into Prefs, then compares the record, the store's write count and the
 * log. Saved entries are named by item key and field, as in "UserData_money", and take precedence
 * over the table on a later lookup. Lookups give separate objects for the same item, so saving
 * through one and reading through another proves that the value passed through the store.
 */
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "DataFixture.h"
#include "SmallTables.h"
#include "shell/data/VexCarData.h"
#include "shell/data/VexLevelDataData.h"
#include "shell/data/VexLookup.h"
#include "shell/data/VexSceneDataData.h"
#include "shell/data/VexUnlockTypeData.h"
#include "shell/data/VexUserDataData.h"

namespace game::test {
namespace {

using engine::LogType;

class RecordSaveTest : public DataTest {
protected:
    RecordSaveTest() { LoadTables(kSmallTables); }

    // Drops the found flag. A key the tables lack still gives a blank record, not null, so a
    // mistyped key shows up as wrong values and an error line.
    template <class T>
    std::shared_ptr<T> Lookup(const char* key) {
        return TryGetRecord<T>(dictionary(), key).record;
    }
};

TEST_F(RecordSaveTest, TableValuesFillEveryKindOfField) {
    auto car = Lookup<VexCarData>("car1");
    EXPECT_EQ(car->Key, "car1");
    EXPECT_FALSE(car->isunlcok());
    EXPECT_EQ(car->money(), 900);
    // 60.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(car->speed(), 60.5f);
    EXPECT_EQ(car->handl(), 30.0f);  // a whole number in the table still fills a float
    EXPECT_EQ(car->speedAdd(), 0.0f);  // missing from the item
    EXPECT_EQ(car->unlockType()->Key, "Coin");
    EXPECT_EQ(car->unlockType()->TypeName(), "Coin");
    EXPECT_EQ(car->nowpaint()->Key, "car1_Paint1");
    EXPECT_EQ(car->goodsList, (std::vector<std::string>{"Apple", "Milk"}));
    // Must stop the test on a wrong size, because the next lines index element 2.
    ASSERT_EQ(car->paint_list.size(), 3u);
    EXPECT_EQ(car->paint_list[2]->Key, "car1_Paint3");
    EXPECT_EQ(car->paint_list[2]->paintcolor(), (engine::Color(0, 0, 1, 0.5f)));
    EXPECT_TRUE(car->borad_list.empty());
    // The absent speedAdd and the empty borad_list are legal table content and must not log.
    EXPECT_EQ(world.log().Count(LogType::Error) + world.log().Count(LogType::Warning), 0u);
}

TEST_F(RecordSaveTest, SettingTheCurrentValueWritesNothing) {
    auto user = Lookup<VexUserDataData>("UserData");
    // The table already holds money 100 and nowcar "car1", so both setters see an equal value and
    // skip the store.
    user->set_money(100);
    user->set_nowcar("car1");
    EXPECT_EQ(store.writes, 0);

    user->set_money(350);
    EXPECT_EQ(store.writes, 1);
    // The default of -1 tells a missing entry from a saved one.
    EXPECT_EQ(engine::Prefs::GetInt("UserData_money", -1), 350);
    EXPECT_EQ(user->money(), 350);
}

TEST_F(RecordSaveTest, EachFieldIsSavedInItsStoredForm) {
    auto car = Lookup<VexCarData>("car1");
    auto paint = Lookup<VexItemData>("car1_Paint2");
    car->set_isunlcok(true);
    car->set_speed(72.5f);
    car->set_toshow("car1_gold");
    car->set_nowpaint(paint);
    // The colour is saved under the paint's own key, not the car's. The car stores just the key
    // "car1_Paint2", and the fresh lookup below reaches the new colour through it.
    paint->set_paintcolor(engine::Color(0.25f, 0.5f, 0.75f, 1.0f));

    // A bool is stored as the int 1 or 0, so the entry's type matters as well as its value.
    EXPECT_TRUE(std::holds_alternative<int>(*store.Entry("car1_isunlcok")));
    EXPECT_EQ(engine::Prefs::GetInt("car1_isunlcok"), 1);
    EXPECT_TRUE(std::holds_alternative<float>(*store.Entry("car1_speed")));
    EXPECT_EQ(engine::Prefs::GetString("car1_toshow"), "car1_gold");
    EXPECT_EQ(engine::Prefs::GetString("car1_nowpaint"), "car1_Paint2");

    // What was saved reads back through a fresh lookup.
    auto again = Lookup<VexCarData>("car1");
    EXPECT_TRUE(again->isunlcok());
    EXPECT_EQ(again->speed(), 72.5f);
    EXPECT_EQ(again->toshow(), "car1_gold");
    EXPECT_EQ(again->nowpaint()->Key, "car1_Paint2");
    EXPECT_EQ(again->nowpaint()->paintcolor(), (engine::Color(0.25f, 0.5f, 0.75f, 1.0f)));

    // Going back to the table's value still writes 0 and does not remove the entry; a removed one
    // would read as -1 here.
    car->set_isunlcok(false);
    EXPECT_EQ(engine::Prefs::GetInt("car1_isunlcok", -1), 0);
}

TEST_F(RecordSaveTest, ReferencesCompareByIdentity) {
    auto car = Lookup<VexCarData>("car1");
    // The key is equal but the pointer differs, so the setter counts this as a change and writes
    // once. Passing back the pointer the car already holds adds no write.
    car->set_nowpaint(Lookup<VexItemData>("car1_Paint1"));  // same item, another object
    EXPECT_EQ(store.writes, 1);
    car->set_nowpaint(car->nowpaint());
    EXPECT_EQ(store.writes, 1);
}

TEST_F(RecordSaveTest, OnlyOneSavedAsABoolReadsTrue) {
    struct Case {
        int stored;
        bool expected;
    };
    // The table has isunlcok false for car1, so true can come from the saved entry alone. Any int
    // other than 1, such as 2 or -1, reads as false.
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{0, false}, Case{-1, false}}) {
        engine::Prefs::SetInt("car1_isunlcok", c.stored);
        EXPECT_EQ(Lookup<VexCarData>("car1")->isunlcok(), c.expected) << "stored " << c.stored;
    }
}

TEST_F(RecordSaveTest, SavedPaintOverridesTheTable) {
    EXPECT_EQ(Lookup<VexCarData>("car1")->nowpaint()->Key, "car1_Paint1");
    engine::Prefs::SetString("car1_nowpaint", "car1_Paint3");
    // Paint3 is not owned in the table, so a true result below must come from this entry. Its
    // resouce has no saved entry and stays "blue" from the table.
    engine::Prefs::SetInt("car1_Paint3_isunlcok", 1);
    auto paint = Lookup<VexCarData>("car1")->nowpaint();
    EXPECT_EQ(paint->Key, "car1_Paint3");
    EXPECT_TRUE(paint->isunlcok());  // the referenced record has its own saved values
    EXPECT_EQ(paint->resouce(), "blue");
}

TEST_F(RecordSaveTest, SavedValuesOfTheWrongTypeReadAsTheTableValue) {
    engine::Prefs::SetString("car1_money", "lots");
    engine::Prefs::SetInt("car1_toshow", 7);
    // A saved int is not converted for a float field, so speed stays 60.5, although a whole number
    // in the table does fill a float.
    engine::Prefs::SetInt("car1_speed", 99);
    engine::Prefs::SetInt("car1_nowpaint", 3);
    engine::Prefs::SetString("car1_isunlcok", "1");
    engine::Prefs::SetString("car1_Paint2_paintcolor", "red");
    auto car = Lookup<VexCarData>("car1");
    EXPECT_EQ(car->money(), 900);
    EXPECT_EQ(car->toshow(), "car1");
    EXPECT_EQ(car->speed(), 60.5f);
    EXPECT_EQ(car->nowpaint()->Key, "car1_Paint1");
    EXPECT_FALSE(car->isunlcok());
    EXPECT_EQ(car->paint_list[1]->paintcolor(), (engine::Color(1, 0, 0, 1)));
}

TEST_F(RecordSaveTest, AReferenceToAMissingItemIsABlankRecordNeverNothing) {
    engine::Prefs::SetString("car1_nowwheel", "car1_Wheel9");
    auto car = Lookup<VexCarData>("car1");
    ASSERT_NE(car->nowwheel(), nullptr);
    // The empty Key is how callers recognise a blank record, since the pointer itself is never
    // null here.
    EXPECT_EQ(car->nowwheel()->Key, "");
    EXPECT_TRUE(world.log().Contains("Null Item Of Target Key: (VexItemData).(car1_Wheel9)", LogType::Error));
}

TEST_F(RecordSaveTest, ARecordOfAMissingItemPersistsNothing) {
    // Both parts of the result are needed: the flag reports the miss, while the record is still
    // usable.
    auto [found, car] = TryGetRecord<VexCarData>(dictionary(), "car9");
    EXPECT_FALSE(found);
    EXPECT_TRUE(world.log().Contains("Null Item Of Target Key: (VexCarData).(car9)", LogType::Error));
    ASSERT_NE(car->nowpaint(), nullptr);
    EXPECT_EQ(car->nowpaint()->Key, "");

    car->set_isunlcok(true);
    car->set_money(5);
    car->set_nowpaint(Lookup<VexItemData>("car1_Paint2"));
    EXPECT_TRUE(car->isunlcok());  // memory follows the setter
    EXPECT_EQ(car->money(), 5);
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(store.size(), 0u);
    // And a later missing car cannot read anything as owned.
    EXPECT_FALSE(TryGetRecord<VexCarData>(dictionary(), "car8").record->isunlcok());
}

TEST_F(RecordSaveTest, AFailingStoreIsLoggedAndTheValueKeptInMemory) {
    auto user = Lookup<VexUserDataData>("UserData");
    store.failWrites = true;
    user->set_money(40);
    // The table value is 100, so 40 shows that the failed write did not roll the field back.
    EXPECT_EQ(user->money(), 40);
    EXPECT_TRUE(world.log().Contains("UserData_money", LogType::Error));
}

// Nothing, or a blank record (the lookup of an item the table lacks), would save "" and
// blank the field for good: both are refused with a line and the value is kept.
TEST_F(RecordSaveTest, SettingAReferenceToNothingOrABlankRecordIsRefused) {
    auto blank = TryGetRecord<VexUnlockTypeData>(dictionary(), "Gems").record;
    // Taken after the "Gems" lookup, which logs an error of its own that must not count as a
    // refusal.
    const size_t lookupErrors = world.log().Count(LogType::Error);
    for (const auto& value : {std::shared_ptr<VexUnlockTypeData>(), blank}) {
        auto car = Lookup<VexCarData>("car1");
        car->set_unlockType(value);
        ASSERT_NE(car->unlockType(), nullptr);
        EXPECT_EQ(car->unlockType()->Key, "Coin");
        // A second lookup reads the store again, so it would expose a bad reference saved by the
        // refused setter.
        EXPECT_EQ(Lookup<VexCarData>("car1")->unlockType()->Key, "Coin") << "nothing saved";
    }
    EXPECT_EQ(store.writes, 0);
    // One line for the null pointer and one for the blank record.
    EXPECT_EQ(world.log().Count(LogType::Error), lookupErrors + 2);
    EXPECT_TRUE(world.log().Contains("VexCarData.unlockType needs a record; the value is kept", LogType::Error));
}

TEST_F(RecordSaveTest, GenericCodeReachesFieldsThroughTheirInterfaces) {
    std::shared_ptr<IVexData> records[] = {Lookup<VexCarData>("car1"), Lookup<VexItemData>("car1_Paint2"),
                                           Lookup<VexLevelDataData>("level2"), Lookup<VexSceneDataData>("scene1")};
    for (const auto& record : records) {
        auto* owned = dynamic_cast<IVexPropertyIsunlcok*>(record.get());
        ASSERT_NE(owned, nullptr) << record->Key;
        // Flipping guarantees a real change, since setting an equal value writes nothing. car1
        // goes from false to a saved 1, scene1 from true to a saved 0.
        const bool flipped = !owned->isunlcok();
        owned->set_isunlcok(flipped);
        EXPECT_EQ(engine::Prefs::GetInt(record->Key + "_isunlcok", -1), flipped ? 1 : 0) << record->Key;
    }
    EXPECT_NE(dynamic_cast<IVexPropertyUnlockType*>(records[0].get()), nullptr);
    // An item record has no unlockType, so the cast must fail; generic code has to test the result
    // for null.
    EXPECT_EQ(dynamic_cast<IVexPropertyUnlockType*>(records[1].get()), nullptr);
}

}  // namespace
}  // namespace game::test
