/*
 * Exercises a preference store that keeps its entries in an SQLite file: where the file lives,
 * when changes are committed, and what happens when the file or its folder is unusable. Each test
 * works in a temporary folder, and persistence is checked by opening the same path, or a copy of
 * it, with another store. The damage cases share one parameterised test: a Damage value spoils a
 * filled database, and the store opened next must set it aside, report it once and stay usable.
 * The helpers at the top reach files and SQLite directly, without going through the store.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/testing/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// sqlite3_open creates a missing file by default, so a caller may remove the database first and
// build a new one here. A failed ASSERT_EQ leaves only this helper, not the calling test, and
// needs the void return type.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<fs::path> MovedAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // A log set aside with its database ends in "-wal" and is skipped, so one database counts
        // once.
        if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal")) found.push_back(entry.path());
    }
    return found;
}

TEST(SqlitePrefStore, LivesInItsOwnFolderUnderTheDataFolder) {
    testing::TempFolder data;
    {
        auto store = SqlitePrefStore::Open(data.path());
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->path(), data.path() / "prefs" / "prefs.db");
        store->SetInt("coins", 120);
    }
    // Comparing the whole listing, and not just looking for the folder, also catches a database or
    // log file left directly in the data folder.
    std::vector<fs::path> topLevel(fs::directory_iterator(data.path()), fs::directory_iterator());
    EXPECT_EQ(topLevel, std::vector<fs::path>{data.path() / "prefs"});
    EXPECT_EQ(SqlitePrefStore::Open(data.path())->GetInt("coins"), 120);
}

// Writing back what an entry holds commits nothing; every real change, the other zero of a
// float and a change of type included, still reaches the file.
TEST(SqlitePrefStore, OnlyEntriesThatChangeWaitForTheCommit) {
    testing::TempFolder data;
    {
        auto store = SqlitePrefStore::Open(data.path());
        store->SetFrameCommits(true);
        store->SetInt("coins", 5);
        store->SetFloat("volume", 0.0f);
        store->SetString("name", "a");
        store->Commit();
        store->SetInt("coins", 5);
        store->SetFloat("volume", 0.0f);
        store->SetString("name", "a");
        EXPECT_FALSE(store->HasPendingChanges());
        // Two of these could slip past a plain comparison: 0.0f == -0.0f is true, and the last
        // change replaces the integer 6 with the float 6.0f, the same number under another type.
        // That one relies on the first change having stored 6.
        const std::vector<std::function<void()>> changes = {
            [&] { store->SetInt("coins", 6); },
            [&] { store->SetFloat("volume", -0.0f); },
            [&] { store->SetString("name", "b"); },
            [&] { store->SetFloat("coins", 6.0f); },
        };
        for (size_t i = 0; i < changes.size(); ++i) {
            changes[i]();
            EXPECT_TRUE(store->HasPendingChanges()) << "change " << i;
            // Committing after every change clears the pending state, so the next check can only
            // be met by its own change.
            store->Commit();
        }
    }
    auto again = SqlitePrefStore::Open(data.path());
    EXPECT_EQ(again->GetFloat("coins"), 6.0f);
    EXPECT_TRUE(std::signbit(again->GetFloat("volume")));
    EXPECT_EQ(again->GetString("name"), "b");
}

TEST(SqlitePrefStore, SaveMovesEveryEntryIntoTheDatabaseFileItself) {
    testing::TempFolder data;
    auto store = SqlitePrefStore::Open(data.path());
    for (int i = 0; i < 100; ++i) store->SetInt("k" + std::to_string(i), i);
    store->Save();

    // A copy of the database without its log must already hold the entries: Save put them
    // in the file, not only in the log beside it.
    const fs::path copy = data.path() / "copy" / "prefs.db";
    fs::create_directories(copy.parent_path());
    // The store must still be open here: SQLite normally folds the log into the database when the
    // last connection closes, which would hide a Save that left entries in the log.
    fs::copy_file(store->path(), copy);
    auto reread = SqlitePrefStore::OpenFile(copy);
    EXPECT_EQ(reread->GetInt("k99", -1), 99);
    // The fallback of -1 tells a missing entry from k0, whose stored value is 0.
    EXPECT_EQ(reread->GetInt("k0", -1), 0);
}

// One way of spoiling a database, applied to the path once the store that filled it is gone. The
// flag picks the outcome the test expects: a partial rescue or an empty start.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
    bool someRowsReadable;  // the damage leaves part of the table intact
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class SqlitePrefStoreDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(SqlitePrefStoreDamage, FileIsMovedAsideKeepingWhatCanStillBeRead) {
    testing::TempFolder data;
    const fs::path file = data.path() / "prefs" / "prefs.db";
    {
        auto store = SqlitePrefStore::OpenFile(file);
        // Enough rows to spread the table over many pages, so local damage can lose some entries
        // and spare others. Each value repeats its key's number, which exposes an entry rescued
        // with the wrong value.
        for (int i = 0; i < 2000; ++i) store->SetString("old" + std::to_string(i), "v" + std::to_string(i));
    }
    GetParam().apply(file);
    // Taken before the store sees the path again. For a folder it stays empty, which turns off the
    // byte comparison further down.
    const std::string damaged = fs::is_regular_file(file) ? ReadAll(file) : std::string();

    {
        LogCapture log;
        auto store = SqlitePrefStore::OpenFile(file);
        EXPECT_TRUE(log.Contains("moved it to", LogType::Error));
        // With a single error allowed, the move and the outcome checked below have to be reported
        // in the same message.
        EXPECT_EQ(log.Count(LogType::Error), 1u);
        EXPECT_TRUE(store->IsPersistent());
        int kept = 0;
        for (int i = 0; i < 2000; ++i) {
            // Stored values begin with "v", so "gone" can only be the fallback for a lost entry.
            const std::string value = store->GetString("old" + std::to_string(i), "gone");
            if (value == "gone") continue;
            EXPECT_EQ(value, "v" + std::to_string(i));
            ++kept;
        }
        if (GetParam().someRowsReadable) {
            EXPECT_GT(kept, 500);
            EXPECT_LT(kept, 2000);
            EXPECT_TRUE(log.Contains("entries that could still be read", LogType::Error));
        } else {
            EXPECT_EQ(kept, 0);
            EXPECT_TRUE(log.Contains("starting with no preferences", LogType::Error));
        }
        store->SetInt("fresh", 1);
    }

    const std::vector<fs::path> aside = MovedAside(file.parent_path());
    ASSERT_EQ(aside.size(), 1u);
    if (!damaged.empty()) {
        EXPECT_TRUE(ReadAll(aside[0]) == damaged) << "the file moved aside must be kept as it was found";
    }

    LogCapture log;
    auto reopened = SqlitePrefStore::OpenFile(file);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_EQ(reopened->GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SqlitePrefStoreDamage,
    ::testing::Values(
        Damage{"GarbageBytes",
               [](const fs::path& file) {
                   // A fixed pattern, the same on each run: it starts 0, 138, 25 (7919 % 251 is
                   // 138), which is not the header text that opens an SQLite file.
                   std::string bytes(8192, '\0');
                   for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
                   WriteAll(file, bytes);
               },
               false},
        Damage{"OverwrittenPages",
               [](const fs::path& file) {
                   std::string bytes = ReadAll(file);
                   ASSERT_GT(bytes.size(), 5 * 4096u);
                   // Spoils bytes 16384 to 24575. SQLite's header at the start is untouched, so
                   // the file still passes for a database and rows in other pages can be read.
                   for (size_t i = 4 * 4096; i < 6 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
                   WriteAll(file, bytes);
               },
               true},
        Damage{"ForeignColumns",
               [](const fs::path& file) {
                   fs::remove(file);
                   // This is a well-formed SQLite file, so the mismatch shows only in the table's
                   // columns.
                   RunSql(file, "CREATE TABLE prefs (name TEXT, value BLOB)");
               },
               false},
        Damage{"OtherTablesOnly",
               [](const fs::path& file) {
                   fs::remove(file);
                   RunSql(file, "CREATE TABLE scores (player TEXT, points INTEGER)");
               },
               false},
        Damage{"FolderInItsPlace",
               [](const fs::path& file) {
                   fs::remove(file);
                   fs::create_directory(file);
               },
               false}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST(SqlitePrefStore, FolderThatCannotBeCreatedFallsBackToMemory) {
    testing::TempFolder data;
    // A regular file cannot contain a folder, so creating one below this path fails whatever the
    // permissions are.
    const fs::path blocker = data.path() / "not-a-folder";
    WriteAll(blocker, "a file where the data folder should be");

    LogCapture log;
    auto store = SqlitePrefStore::Open(blocker);
    EXPECT_TRUE(log.Contains("cannot create the folder", LogType::Error));
    EXPECT_FALSE(store->IsPersistent());

    store->SetInt("level", 3);
    store->SetString("name", "car");
    store->Save();
    EXPECT_EQ(store->GetInt("level"), 3);
    store->DeleteKey("level");
    EXPECT_FALSE(store->HasKey("level"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("name"));
    // Still just the error from opening: setting, saving and deleting in memory must report
    // nothing more.
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

}  // namespace
}  // namespace engine
