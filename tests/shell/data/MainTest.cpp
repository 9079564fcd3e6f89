/*
 * Checks Main as the game's entry to its data tables. The first Sington() call creates the object
 * and loads the shipped tables unless a test has loaded its own before. Lookups then merge the
 * table with saved preferences: user data is cached once found, while each level lookup builds a
 * new record. Keys without an item give a blank record and an error in the log, not null.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "shell/data/Main.h"
#include "shell/data/ShellDataTypes.h"
#include "shell/data/VexUnlockTypeDataKeys.h"

namespace game::test {
namespace {

using engine::LogType;

class MainTest : public DataTest {};

TEST_F(MainTest, SingtonMakesOneKeptObjectWithTheTablesLoaded) {
    Main* main = Main::Sington();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject()->name(), "Main");
    EXPECT_TRUE(main->gameObject()->keptAcrossLoads());
    // Loaded inside the first call, before anyone asks.
    EXPECT_NE(main->GetGameDate(), nullptr);
    EXPECT_EQ(Main::Sington(), main);
    EXPECT_EQ(Main::mainSington.get(), main);

    // The static reference now points to a destroyed object, and the next call must notice that
    // and return a living one. Comparing addresses would prove nothing, since memory can be
    // reused.
    engine::Object::DestroyImmediate(main->gameObject());
    Main* again = Main::Sington();
    EXPECT_NE(again, nullptr);
    EXPECT_TRUE(again->alive());
    EXPECT_EQ(world.log().Count(LogType::Error), 0u);
}

// The store starts empty for each test, so these values come from the table. The last line
// compares pointers: the second call must return the same record.
TEST_F(MainTest, UserDataIsCachedAndStartsThePlayerOnLevelOneWithCarOne) {
    auto user = Main::Sington()->GetUserData();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->Key, "UserData");
    EXPECT_EQ(user->nowlevel(), 1);
    EXPECT_EQ(user->nowcar(), "car1");
    EXPECT_EQ(user->nowScene(), "scene1");
    EXPECT_EQ(Main::Sington()->GetUserData(), user);
}

// The table ends at level40, so 41 is the first number past it. Comparing the whole list of errors
// shows that the lookup logs exactly one and that reading the fields adds none.
TEST_F(MainTest, LevelBeyondTheTableIsABlankRecordWithOneError) {
    auto level = Main::Sington()->GetNowLevelData(41);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Key, "");
    EXPECT_EQ(level->Time(), 0.0f);
    EXPECT_EQ(level->g1st(), 0.0f);
    EXPECT_EQ(level->g2st(), 0.0f);
    EXPECT_EQ(level->g3st(), 0.0f);
    EXPECT_EQ(level->money(), 0);
    EXPECT_EQ(world.log().Messages(LogType::Error),
              std::vector<std::string>{"Null Item Of Target Key: (VexLevelDataData).(level41)"});
}

// The blank record keeps an empty Key, but its fields are still filled from entries saved under
// "level41_". The entries are written before the lookup because a record takes its values when it
// is built.
TEST_F(MainTest, LevelBeyondTheTableStillReadsWhatWasSavedUnderItsKey) {
    engine::Prefs::SetFloat("level41_Time", 75.0f);
    engine::Prefs::SetInt("level41_money", 9);
    auto level = Main::Sington()->GetNowLevelData(41);
    EXPECT_EQ(level->Key, "");
    EXPECT_EQ(level->Time(), 75.0f);
    EXPECT_EQ(level->money(), 9);
}

// A set writes through to the preferences but not to other records already handed out. So second
// keeps 0, while a third lookup reads the saved 2.
TEST_F(MainTest, TwoLookupsOfALevelAreIndependentAndASetIsSavedAtOnce) {
    auto first = Main::Sington()->GetNowLevelData(3);
    auto second = Main::Sington()->GetNowLevelData(3);
    ASSERT_NE(first, second);
    EXPECT_EQ(first->Key, "level3");
    ASSERT_EQ(second->nowStars(), 0);

    first->set_nowStars(2);
    // The default of -1 tells a missing entry from a saved number.
    EXPECT_EQ(engine::Prefs::GetInt("level3_nowStars", -1), 2);
    EXPECT_EQ(second->nowStars(), 0);
    EXPECT_EQ(Main::Sington()->GetNowLevelData(3)->nowStars(), 2);
}

TEST_F(MainTest, KeysOfASchemaComeInTableOrder) {
    const std::vector<std::string>* cars = Main::Sington()->GetKeysBySchema("Car");
    ASSERT_NE(cars, nullptr);
    EXPECT_EQ(*cars, (std::vector<std::string>{"car1", "car2", "car3", "car4", "car5", "car6", "car7"}));
    const std::vector<std::string>* levels = Main::Sington()->GetKeysBySchema("LevelData");
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->size(), 40u);
    EXPECT_EQ(levels->front(), "level1");
    // This tells table order from alphabetical order, where "level10" would follow "level1"
    // directly.
    EXPECT_EQ((*levels)[9], "level10");
    // An unknown schema gives null, not an empty list, so callers must check before they
    // dereference.
    EXPECT_EQ(Main::Sington()->GetKeysBySchema("Truck"), nullptr);
}

// Only a found record is cached. A blank one is dropped, so each call searches again, returns a
// new object and logs another error: two calls, two errors.
TEST_F(MainTest, MissingUserDataIsLookedUpAgainOnEveryCall) {
    // Loaded before the first Sington() call, so Main finds these tables in place and does not
    // read the shipped ones, which have user data.
    LoadTables(R"({"car1": {"_vexSchema": "Car"}})");
    Main* main = Main::Sington();
    auto first = main->GetUserData();
    auto second = main->GetUserData();
    EXPECT_EQ(first->Key, "");
    EXPECT_NE(first, second);
    EXPECT_EQ(world.log().Count(LogType::Error), 2u);
}

TEST_F(MainTest, RegisteredByNameWithTheUnlockKinds) {
    engine::TypeRegistry& types = world.engine().types();
    RegisterShellDataTypes(types);
    const engine::TypeInfo* main = types.Find("Main");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsA("Behaviour"));
    const engine::EnumInfo* kinds = types.FindEnum("VexUnlockTypeDataKeys");
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->Parse("CoinAndWatchAd"), static_cast<int>(VexUnlockTypeDataKeys::CoinAndWatchAd));
    EXPECT_EQ(kinds->Parse("Gift"), 7);

    // Made by name, it loads the tables like any other Main.
    engine::GameObject* holder = world.Create("FromContent");
    EXPECT_NE(holder->AddComponent("Main"), nullptr);
    // Sington() is not called in this test, so the loading must come from the component itself.
    EXPECT_TRUE(tables.initialized());
}

}  // namespace
}  // namespace game::test
