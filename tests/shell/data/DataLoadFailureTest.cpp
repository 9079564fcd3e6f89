/*
 * Checks that missing or broken data tables lead to logged messages and blank records, not to null
 * records. One group of tests runs the real loading path against an empty content folder, the
 * other feeds text straight into a manager. Lookups go through TryGetRecord or Main, and both must
 * cope with having no dictionary.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "DataFixture.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "shell/data/Main.h"
#include "shell/data/VexCarData.h"
#include "shell/data/VexDataExtensions.h"
#include "shell/data/VexLookup.h"

namespace game::test {
namespace {

using engine::LogType;

// Points the content root at an empty folder for the life of the test.
class MissingContentTest : public DataTest {
protected:
    // Runs after the base has set up the world and before anything loads, as the tables are read
    // only on first use. The folder member already exists when this body starts.
    MissingContentTest() { engine::Content::SetRoot(folder_.path().string()); }
    // The root is reset before folder_ is destroyed, so content does not keep pointing at a
    // removed folder.
    ~MissingContentTest() override { engine::Content::SetRoot({}); }

    engine::testing::TempFolder folder_;
};

// The first Sington() call tries to load and logs the error. After that the dictionary and key
// lists are null, yet a level lookup still returns a record with type defaults. The saved 40 is
// ignored, unlike the case where tables are loaded and only the item is missing.
TEST_F(MissingContentTest, NoTablesGiveBlankRecordsAndNoKeys) {
    Main* main = Main::Sington();
    EXPECT_TRUE(world.log().Contains("Data resource not found: vex_data", LogType::Error));
    EXPECT_EQ(main->GetGameDate(), nullptr);
    EXPECT_EQ(main->GetKeysBySchema("Car"), nullptr);

    engine::Prefs::SetInt("level1_money", 40);
    auto level = main->GetNowLevelData(1);
    EXPECT_EQ(level->Key, "");
    EXPECT_EQ(level->money(), 0);  // saved values are not read without tables
    EXPECT_FALSE(TryGetRecord<VexCarData>(main->GetGameDate(), "car1").found);
}

TEST_F(MissingContentTest, TheFailedLoadIsTheOnlyOne) {
    VexDataExtensions::InitVexDataManager();
    EXPECT_TRUE(world.log().Contains("Error initializing!", LogType::Error));
    // The flag is cleared by the attempt, not by its success.
    EXPECT_FALSE(VexDataExtensions::initDataFlag);

    world.log().Clear();
    // The file appears later in the run; nothing retries.
    std::filesystem::create_directories(folder_.path() / "resources");
    std::ofstream(folder_.path() / "resources" / "vex_data.json") << R"({"car1": {"_vexSchema": "Car"}})";
    // Raising the flag lets the second call try again. The dictionary is still null although a
    // valid file now exists, so the one-load rule does not rest on this flag alone.
    VexDataExtensions::initDataFlag = true;
    VexDataExtensions::InitVexDataManager();
    EXPECT_EQ(VexDataExtensions::GetDataDictionary(), nullptr);
    EXPECT_EQ(Main::Sington()->GetKeysBySchema("Car"), nullptr);
}

class MalformedTablesTest : public DataTest {};

TEST_F(MalformedTablesTest, TextThatIsNotATableObjectLoadsNothing) {
    // The first two texts are not complete JSON. The other three are valid JSON, but their root is
    // an array, a string or null where an object is needed.
    for (const char* text : {"", "{\"car1\": ", "[1, 2]", "\"vex\"", "null"}) {
        // A new manager for each text makes every attempt a first load.
        VexDataManager broken;
        world.log().Clear();
        EXPECT_FALSE(broken.InitializeFromText(text)) << text;
        EXPECT_TRUE(world.log().Contains("Data resource vex_data could not be read", LogType::Error)) << text;
        auto car = TryGetRecord<VexCarData>(broken.dictionary(), "car1");
        EXPECT_FALSE(car.found);
        EXPECT_EQ(car.record->Key, "");
    }
}

// A bad value costs only its own field, which falls back to its type default, and the rest of the
// item stays usable. 1e12 is beyond a 32-bit int and gives 0, not a wrapped number. In goodsList
// only the 3 is dropped, while a paint_list that is no list at all becomes empty.
TEST_F(MalformedTablesTest, BadItemsAndBadValuesAreSkippedWithAWarning) {
    LoadTables(R"({
      "car1": {"_vexSchema": "Car", "money": "cheap", "speed": [1], "isunlcok": "yes", "nowLevel": 1e12,
               "goodsList": ["Apple", 3], "paint_list": "car1_Paint1"},
      "car2": 5,
      "car3": {"money": 10}
    })");
    auto car = TryGetRecord<VexCarData>(dictionary(), "car1");
    EXPECT_TRUE(car.found);
    EXPECT_EQ(car.record->money(), 0);
    EXPECT_EQ(car.record->speed(), 0.0f);
    EXPECT_FALSE(car.record->isunlcok());
    EXPECT_EQ(car.record->nowLevel(), 0);
    EXPECT_EQ(car.record->goodsList, std::vector<std::string>{"Apple"});
    EXPECT_TRUE(car.record->paint_list.empty());
    // Six values of car1 are bad: money, speed, isunlcok, nowLevel, one goodsList entry and
    // paint_list. The check is a minimum, so further warnings, such as one for car2, do not break
    // it.
    EXPECT_GE(world.log().Count(LogType::Warning), 6u);

    EXPECT_FALSE(TryGetRecord<VexCarData>(dictionary(), "car2").found);
    // An item without a schema can still be looked up; it just is in no key list.
    EXPECT_TRUE(TryGetRecord<VexCarData>(dictionary(), "car3").found);
    EXPECT_EQ(*tables.KeysOf("Car"), std::vector<std::string>{"car1"});
}

}  // namespace
}  // namespace game::test
