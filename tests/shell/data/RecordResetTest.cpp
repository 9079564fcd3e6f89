/*
 * Checks how records forget saved changes and return to their table values. A setter changes the
 * record and saves an entry named after the item and the field; a reset deletes that entry and
 * reads the table again. Lists are plain vectors, so edits to them are saved only by the matching
 * Set_ call. Resets also reach into referenced records, which have entries of their own.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataFixture.h"
#include "SmallTables.h"
#include "shell/data/VexCarData.h"
#include "shell/data/VexLookup.h"
#include "shell/data/VexUserDataData.h"

namespace game::test {
namespace {

class RecordResetTest : public DataTest {
protected:
    RecordResetTest() { LoadTables(kSmallTables); }

    // Builds a new record on each call from the table and the store, so a second call shows what
    // was really saved.
    std::shared_ptr<VexCarData> Car(const char* key = "car1") {
        return TryGetRecord<VexCarData>(dictionary(), key).record;
    }
};

TEST_F(RecordResetTest, ResetOfOneFieldDeletesItsEntryAndRestoresTheTableValue) {
    auto car = Car();
    car->set_money(5);
    car->set_toshow("gold");
    car->Reset_money();
    EXPECT_EQ(car->money(), 900);
    EXPECT_FALSE(engine::Prefs::HasKey("car1_money"));
    EXPECT_EQ(car->toshow(), "gold");  // the other fields are left alone
    EXPECT_TRUE(engine::Prefs::HasKey("car1_toshow"));
}

// The table's choice is Paint1, and the car is switched to Paint3 first. The reset goes back to
// Paint1 and also clears what was saved for Paint1 itself, so its money is 0 again and not 77.
TEST_F(RecordResetTest, ResetOfAReferenceResetsTheReferencedRecordToo) {
    // Saved before the record is built, so that Paint1 carries a change of its own for the reset
    // to find.
    engine::Prefs::SetInt("car1_Paint1_money", 77);
    auto car = Car();
    car->set_nowpaint(TryGetRecord<VexItemData>(dictionary(), "car1_Paint3").record);
    car->Reset_nowpaint();
    EXPECT_EQ(car->nowpaint()->Key, "car1_Paint1");
    EXPECT_EQ(car->nowpaint()->money(), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("car1_nowpaint"));
    EXPECT_FALSE(engine::Prefs::HasKey("car1_Paint1_money"));
}

TEST_F(RecordResetTest, ResetAllReturnsTheRecordAndItsListsToTheTable) {
    auto car = Car();
    car->set_isunlcok(true);
    car->set_speed(99.0f);
    // This paint is a record of its own and saves under "car1_Paint2_isunlcok", not under the
    // car's key. ResetAll has to follow the list to delete it.
    car->paint_list[1]->set_isunlcok(true);
    car->goodsList.push_back("Fish");
    car->Set_goodsList();

    car->ResetAll();
    EXPECT_EQ(car->Key, "car1");
    EXPECT_FALSE(car->isunlcok());
    EXPECT_EQ(car->speed(), 60.5f);
    EXPECT_EQ(car->goodsList, (std::vector<std::string>{"Apple", "Milk"}));
    EXPECT_FALSE(car->paint_list[1]->isunlcok());
    for (const char* key : {"car1_isunlcok", "car1_speed", "car1_goodsList", "car1_Paint2_isunlcok"})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
    // A newly built record confirms that the store holds no trace, not just that the old object
    // was refreshed.
    EXPECT_FALSE(Car()->isunlcok());
}

// A record without a Key has no name to save under. Its setter changes memory only, so the counts
// of writes and deletes stay 0 throughout.
TEST_F(RecordResetTest, ResetOfAMissingItemGivesTypeDefaults) {
    auto user = TryGetRecord<VexUserDataData>(dictionary(), "Nobody").record;
    user->set_money(30);
    user->ResetAll();
    EXPECT_EQ(user->Key, "");
    EXPECT_EQ(user->money(), 0);
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(store.deletes, 0);
}

TEST_F(RecordResetTest, SavedListsReplaceTheTableLists) {
    auto car = Car();
    car->paint_list.erase(car->paint_list.begin());
    car->Set_paint_list();
    car->goodsList = {"Toys"};
    car->Set_goodsList();
    // A list of records is saved as a JSON array of their keys. The contents are looked up again
    // on loading, which is why Paint2 still has its table money of 150.
    EXPECT_EQ(engine::Prefs::GetString("car1_paint_list"), R"(["car1_Paint2","car1_Paint3"])");

    auto again = Car();
    ASSERT_EQ(again->paint_list.size(), 2u);
    EXPECT_EQ(again->paint_list[0]->Key, "car1_Paint2");
    EXPECT_EQ(again->paint_list[0]->money(), 150);
    EXPECT_EQ(again->goodsList, std::vector<std::string>{"Toys"});

    // Resetting drops the saved list and restores the three paints of the table, including the one
    // erased above.
    again->Reset_paint_list();
    EXPECT_EQ(again->paint_list.size(), 3u);
    EXPECT_FALSE(engine::Prefs::HasKey("car1_paint_list"));
}

}  // namespace
}  // namespace game::test
