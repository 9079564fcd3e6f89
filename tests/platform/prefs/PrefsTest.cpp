/*
 * Checks that the static Prefs calls forward to whichever store is installed, and that a fallback
 * store answers when none is.
 */
#include <gtest/gtest.h>

#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"

namespace engine {
namespace {

// Restores the fallback store whatever a test installed.
class PrefsStatics : public ::testing::Test {
protected:
    // The installed store is a local of the test body and is already destroyed here, so the
    // pointer to it must be dropped.
    void TearDown() override { Prefs::SetCurrent(nullptr); }
};

TEST_F(PrefsStatics, EveryCallGoesToTheInstalledStore) {
    MemoryPrefStore store;
    Prefs::SetCurrent(&store);
    EXPECT_EQ(&Prefs::Current(), &store);

    Prefs::SetInt("laps", 3);
    Prefs::SetFloat("volume", 0.75f);
    Prefs::SetString("car", "red");
    Prefs::SetString("gone", "soon");
    Prefs::DeleteKey("gone");
    EXPECT_EQ(store.GetInt("laps"), 3);
    EXPECT_EQ(store.GetFloat("volume"), 0.75f);
    EXPECT_EQ(store.GetString("car"), "red");
    EXPECT_FALSE(store.HasKey("gone"));

    store.SetInt("set directly", 5);
    EXPECT_TRUE(Prefs::HasKey("set directly"));
    EXPECT_EQ(Prefs::GetInt("set directly"), 5);
    // The type rule holds through the static calls too: an int read as a string gives the default.
    EXPECT_EQ(Prefs::GetString("laps", "none"), "none");

    Prefs::Save();
    Prefs::DeleteAll();
    EXPECT_FALSE(store.HasKey("car"));
}

TEST_F(PrefsStatics, WithoutAStoreAProcessWideMemoryStoreAnswers) {
    Prefs::SetCurrent(nullptr);
    Prefs::SetInt("early", 1);
    EXPECT_EQ(Prefs::GetInt("early"), 1);

    MemoryPrefStore store;
    Prefs::SetCurrent(&store);
    EXPECT_FALSE(Prefs::HasKey("early"));  // the fallback's entries stay in the fallback

    Prefs::SetCurrent(nullptr);
    EXPECT_EQ(Prefs::GetInt("early"), 1);
    // The fallback outlives this test, so its entries are cleared for the tests that follow.
    Prefs::DeleteAll();
}

}  // namespace
}  // namespace engine
