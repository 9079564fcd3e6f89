// The store under damage and under locks held by another process.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/core/Debug.h"
#include "platform/prefs/PrefFiles.h"
#include "platform/prefs/PrefsFrameCommit.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/runtime/Engine.h"
#include "platform/testing/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncating first matters when the new content is shorter, since old bytes would otherwise remain
// at the end.
void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The integer under `key` as another reader of the file sees it: only what was committed.
std::optional<int> CommittedInt(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<int> result;
    // A separate read-only connection does not see another connection's uncommitted changes. A
    // file that cannot be opened gives nullopt, just as a missing row does.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT ivalue FROM prefs WHERE key = ?1", -1, &query, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(query) == SQLITE_ROW) result = sqlite3_column_int(query, 0);
        }
        // Finalizing a null statement does nothing, so this also covers a failed prepare. The
        // close below is needed even after a failed open, which can still leave a handle.
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return result;
}

// Another process that runs `sql` on the file and holds whatever locks that leaves until
// it is released.
class OtherProcess {
public:
    // Two pipes link the processes: the child reports on one whether the SQL worked, then waits on
    // the other. The constructor returns once that report is in or the child has ended, so the
    // locks are in place before the test goes on. If a pipe cannot be made, locked() stays false.
    OtherProcess(const fs::path& file, const char* sql) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            // With its own copy of the write end open, the child would never see the end of the
            // pipe and would wait for ever.
            close(release[1]);
            // Opened after the fork, because an SQLite connection must not be carried into a child
            // process. It is left open on purpose, since closing it would give up the locks.
            sqlite3* db = nullptr;
            char ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                      sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
            if (write(ready[1], &ok, 1) != 1) _exit(1);
            char byte;
            // Nothing is ever sent: the read ends when the parent closes its end, which also
            // happens if the parent dies.
            while (read(release[0], &byte, 1) > 0) {
            }
            _exit(0);  // the locks go with the process
        }
        // Without this the read below would hang if the child died before reporting.
        close(ready[1]);
        close(release[0]);
        release_ = release[1];
        char ok = 0;
        locked_ = read(ready[0], &ok, 1) == 1 && ok;
        close(ready[0]);
    }
    ~OtherProcess() { Release(); }
    bool locked() const { return locked_; }
    // May be called more than once, as the destructor calls it again: pid_ is -1 after the first
    // time. Waiting for the child means its locks are gone on return.
    void Release() {
        if (pid_ <= 0) return;
        close(release_);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool locked_ = false;
};

// Adding 1000 keeps the keys equally long, entry1000 to entry1599 for 600 entries, so they sort in
// number order.
std::string Key(int i) { return "entry" + std::to_string(1000 + i); }
std::string Value(int i) { return "saved progress of entry " + std::to_string(i) + std::string(32, '.'); }

TEST(SqlitePrefStoreFaults, OneBadPageLosesOnlyTheEntriesOnThatPage) {
    testing::TempFolder data;
    const fs::path file = data.path() / "prefs.db";
    {
        // The block closes the store before the raw bytes are read. SQLite moves its log into the
        // main file when the last connection closes, so the pages damaged below are the current
        // ones.
        auto store = SqlitePrefStore::OpenFile(file);
        for (int i = 0; i < 600; ++i) store->SetString(Key(i), Value(i));
    }
    std::string bytes = ReadAll(file);
    constexpr size_t kPage = 4096;
    ASSERT_GE(bytes.size() / kPage, 10u);
    // The middle leaf page of the table; its header says how many entries it holds.
    size_t leaf = 0;
    // Starts at the middle page and takes the first leaf from there on. Zero can mean "not found"
    // because with at least 10 pages the search begins at page 5 or later.
    for (size_t page = bytes.size() / kPage / 2; page < bytes.size() / kPage && !leaf; ++page)
        if (static_cast<uint8_t>(bytes[page * kPage]) == 0x0A) leaf = page;
    ASSERT_NE(leaf, 0u);
    // The count is two bytes, high byte first: 1 and 4 would mean 260. The casts keep bytes above
    // 127 from turning negative where char is signed.
    const int onPage = static_cast<uint8_t>(bytes[leaf * kPage + 3]) * 256 + static_cast<uint8_t>(bytes[leaf * kPage + 4]);
    for (size_t i = 0; i < kPage; ++i) bytes[leaf * kPage + i] = static_cast<char>(0xFF);
    WriteAll(file, bytes);

    LogCapture log;
    auto store = SqlitePrefStore::OpenFile(file);
    EXPECT_TRUE(log.Contains("kept the", LogType::Error));
    ASSERT_TRUE(store->IsPersistent());
    int kept = 0;
    for (int i = 0; i < 600; ++i) {
        const std::string value = store->GetString(Key(i), "gone");
        // An entry may be missing, but one that is present must be unchanged.
        if (value == "gone") continue;
        EXPECT_EQ(value, Value(i));
        ++kept;
    }
    // With 40 entries on the damaged page, for example, at least 560 must survive.
    EXPECT_GE(kept, 600 - onPage);
    // What was kept is in the new file, not only in memory.
    store.reset();
    EXPECT_EQ(SqlitePrefStore::OpenFile(file)->GetString(Key(0)), Value(0));
}

// The number of rows in the preference table of `file`; -1 when it cannot be read.
int RowCount(const fs::path& file) {
    sqlite3* db = nullptr;
    // Stays -1 on failure, so an unreadable file is not mistaken for an empty table.
    int count = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW)
            count = sqlite3_column_int(query, 0);
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return count;
}

TEST(SqlitePrefStoreFaults, EntriesOnBadPagesComeBackFromTheLastGoodCopyWhichTheRunKeeps) {
    testing::TempFolder data;
    const fs::path file = data.path() / "prefs.db";
    {
        auto store = SqlitePrefStore::OpenFile(file);
        for (int i = 0; i < 600; ++i) store->SetString(Key(i), Value(i));
        // Save makes the last good copy. The set after it reaches only the main file, so the two
        // differ in entry 7.
        store->Save();
        store->SetString(Key(7), "newer than the copy");
    }
    ASSERT_EQ(RowCount(PrefFiles::LastGood(file)), 600);
    // Two leaf pages, a third and two thirds of the way in: neither scan reaches between them.
    std::string bytes = ReadAll(file);
    constexpr size_t kPage = 4096;
    const size_t pages = bytes.size() / kPage;
    int damaged = 0;
    // With 30 pages the scans start at pages 10 and 20, and each ruins the first leaf it meets. A
    // page already overwritten no longer looks like a leaf, so the same one cannot count twice.
    for (size_t start : {pages / 3, 2 * pages / 3}) {
        for (size_t page = start; page < pages; ++page) {
            if (static_cast<uint8_t>(bytes[page * kPage]) != 0x0A) continue;
            std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page * kPage), kPage, '\xFF');
            ++damaged;
            break;
        }
    }
    ASSERT_EQ(damaged, 2);
    WriteAll(file, bytes);

    {
        LogCapture log;
        auto store = SqlitePrefStore::OpenFile(file);
        EXPECT_TRUE(log.Contains("from the last good copy", LogType::Error));
        ASSERT_TRUE(store->IsPersistent());
        for (int i = 0; i < 600; ++i) {
            if (i == 7) continue;
            // Stops at the first wrong entry instead of printing hundreds of failures.
            ASSERT_EQ(store->GetString(Key(i)), Value(i)) << i;
        }
        // A key the damaged file still held keeps its newer value.
        EXPECT_EQ(store->GetString(Key(7)), "newer than the copy");
        store->SetInt("coins", 5);
        store->Save();  // as the game does at quit
    }
    // Still 600, without "coins": a run that began with a repair must not replace the good copy,
    // even when it calls Save. The main file holds the 600 entries plus "coins".
    EXPECT_EQ(RowCount(PrefFiles::LastGood(file)), 600);
    EXPECT_EQ(RowCount(file), 601);
}

TEST(SqlitePrefStoreFaults, FileBeyondReadingComesBackFromTheLastCleanSave) {
    testing::TempFolder data;
    const fs::path file = data.path() / "prefs" / "prefs.db";
    {
        auto store = SqlitePrefStore::OpenFile(file);
        store->SetInt("coins", 500);
        store->SetInt("car", 3);
        store->Save();
        store->SetInt("coins", 20);  // after the last clean save
    }
    // Nothing of the database is left, so what comes back can only be from the copy: 500 coins,
    // not the 20 set after Save.
    WriteAll(file, std::string(8192, '\x5A'));

    LogCapture log;
    auto store = SqlitePrefStore::OpenFile(file);
    EXPECT_TRUE(log.Contains("from the last good copy", LogType::Error));
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("coins"), 500);
    EXPECT_EQ(store->GetInt("car"), 3);
}

TEST(SqlitePrefStoreFaults, OnlyTheNewestFilesSetAsideAreKept) {
    testing::TempFolder data;
    const fs::path file = data.path() / "prefs.db";
    for (int round = 0; round < 6; ++round) {
        // The round number in the text later tells which of the files set aside is the newest.
        WriteAll(file, "not a database, round " + std::to_string(round) + std::string(600, '#'));
        LogCapture log;
        // The returned store is a temporary and closes at the end of this statement, before the
        // next round overwrites the file.
        SqlitePrefStore::OpenFile(file);
    }
    int aside = 0;
    bool newestKept = false;
    for (const auto& entry : fs::directory_iterator(data.path())) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") == std::string::npos) continue;
        ++aside;
        newestKept = newestKept || ReadAll(entry.path()).find("round 5") != std::string::npos;
    }
    // Six damaged files were opened, and three remain.
    EXPECT_EQ(aside, 3);
    EXPECT_TRUE(newestKept);
}

TEST(SqlitePrefStoreFaults, StoreLockedByAnotherProcessStillShowsTheSaves) {
    testing::TempFolder data;
    const fs::path file = data.path() / "prefs.db";
    SqlitePrefStore::OpenFile(file)->SetInt("coins", 750);

    // In exclusive locking mode SQLite keeps its lock after the insert has committed, until the
    // connection closes. The new row is therefore saved data that the blocked store should show,
    // as the check for level 4 does.
    OtherProcess other(file, "PRAGMA locking_mode=EXCLUSIVE; "
                             "INSERT OR REPLACE INTO prefs (key, type, ivalue) VALUES ('level', 1, 4)");
    ASSERT_TRUE(other.locked());
    LogCapture log;
    auto store = SqlitePrefStore::OpenFile(file);
    EXPECT_TRUE(log.Contains("changes will not be kept", LogType::Error));
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(store->IsReadOnly());
    EXPECT_EQ(store->GetInt("coins"), 750);
    EXPECT_EQ(store->GetInt("level"), 4);
    store->SetInt("coins", 1);  // held in memory, never written over the other process's file
    EXPECT_EQ(store->GetInt("coins"), 1);
}

TEST(SqlitePrefStoreFaults, StoreInAReadOnlyFolderStillShowsTheSaves) {
    testing::TempFolder data;
    const fs::path folder = data.path() / "prefs";
    fs::create_directories(folder);
    SqlitePrefStore::OpenFile(folder / "prefs.db")->SetInt("coins", 750);
    // SQLite needs to make its log beside the file. Folder permissions do not bind
    // the superuser, so there a folder in the log's place stands in for them.
    const bool superuser = geteuid() == 0;
    // A directory under the log's name keeps SQLite from creating the log there.
    if (superuser) fs::create_directory(folder / "prefs.db-wal");
    else fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);

    {
        LogCapture log;
        auto store = SqlitePrefStore::OpenFile(folder / "prefs.db");
        EXPECT_TRUE(log.Contains("changes will not be kept", LogType::Error));
        EXPECT_TRUE(store->IsReadOnly());
        EXPECT_EQ(store->GetInt("coins"), 750);
    }
    // Without write permission nothing in the folder could be removed. The checks above are
    // EXPECTs, so this line is reached even when one fails.
    if (!superuser) fs::permissions(folder, fs::perms::owner_all);
}

TEST(SqlitePrefStoreFaults, ReadOnlyFileIsReportedAsReadOnly) {
    testing::TempFolder data;
    const fs::path file = data.path() / "prefs.db";
    SqlitePrefStore::OpenFile(file)->SetInt("coins", 750);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // File permissions do not bind the superuser, so there the store is opened by a child
    // that gives up root first (the folder stays open to it, as the game's own folder is).
    const bool superuser = geteuid() == 0;
    if (superuser) fs::permissions(data.path(), fs::perms::all);
    const pid_t child = fork();
    if (child == 0) {
        // Exit code 2 tells a failed change of user apart from a failed check, which gives 1.
        if (superuser && setuid(65534) != 0) _exit(2);
        LogCapture log;
        auto store = SqlitePrefStore::OpenFile(file);
        // A failed EXPECT in the child would be recorded only in its own copy of the test, so the
        // results are gathered into bools and returned as the exit status. The message must name
        // the read-only file as the cause, not a lock.
        const bool reported = log.Count(LogType::Error) == 1 && log.Contains("read-only", LogType::Error) &&
                              !log.Contains("lock") && !log.Contains("could not save");
        store->SetInt("coins", 1);  // held in memory; no commit is tried, so nothing fails later
        const bool quiet = log.Count(LogType::Error) == 1 && log.Count(LogType::Warning) == 0;
        _exit(store->IsReadOnly() && store->GetInt("coins") == 1 && reported && quiet ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so this is checked separately.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(CommittedInt(file, "coins"), 750);
}

TEST(SqlitePrefStoreFaults, WriteLockHeldElsewhereNeitherBlocksTheFrameNorLosesIt) {
    testing::TempFolder data;
    const fs::path file = data.path() / "prefs.db";
    auto store = SqlitePrefStore::OpenFile(file);
    Engine engine;
    engine.AddSystem<PrefsFrameCommit>(*store);

    // BEGIN IMMEDIATE takes the write lock and holds it, as no commit follows.
    OtherProcess other(file, "BEGIN IMMEDIATE");
    ASSERT_TRUE(other.locked());
    LogCapture log;
    store->SetInt("coins", 90);
    store->SetInt("car", 2);
    const auto before = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 60.0);
    // Five frames that each waited for the lock would take seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(store->GetInt("coins"), 90);
    // Five frames failed to commit, yet the warning appears once rather than once a frame.
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains("locked by another process", LogType::Warning));

    other.Release();
    // Release has waited for the other process to end, so this single frame must be enough to
    // commit both changes.
    engine.Frame(1.0 / 60.0);
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(CommittedInt(file, "coins"), 90);
    EXPECT_EQ(CommittedInt(file, "car"), 2);
}

TEST(SqlitePrefStoreFaults, ChangesOfAFrameReachTheFileTogetherAtItsEnd) {
    testing::TempFolder data;
    const fs::path file = data.path() / "prefs.db";
    auto store = SqlitePrefStore::OpenFile(file);
    store->SetInt("coins", 100);
    EXPECT_EQ(CommittedInt(file, "coins"), 100) << "with no frame loop a change is committed at once";

    {
        // Declared after the store and in its own block, so the engine and its commit system go
        // first, while the store they refer to still exists.
        Engine engine;
        engine.AddSystem<PrefsFrameCommit>(*store);
        store->SetInt("coins", 40);
        store->SetInt("car", 5);
        EXPECT_EQ(store->GetInt("coins"), 40);
        // The store already answers 40 from its pending change, while another reader still sees
        // the committed 100.
        EXPECT_EQ(CommittedInt(file, "coins"), 100);
        EXPECT_EQ(CommittedInt(file, "car"), std::nullopt);
        engine.Frame(1.0 / 60.0);
        EXPECT_EQ(CommittedInt(file, "coins"), 40);
        EXPECT_EQ(CommittedInt(file, "car"), 5);

        store->DeleteKey("car");
        store->SetInt("level", 2);
        store->Save();  // commits at once, mid-frame
        EXPECT_EQ(CommittedInt(file, "car"), std::nullopt);
        EXPECT_EQ(CommittedInt(file, "level"), 2);

        store->DeleteAll();
        // Order counts among pending changes: this set comes after DeleteAll and must survive it,
        // while "level" must not.
        store->SetInt("coins", 7);
        EXPECT_EQ(CommittedInt(file, "level"), 2);
    }
    // The frame loop went away (the game quit): what was pending is committed with it.
    EXPECT_EQ(CommittedInt(file, "level"), std::nullopt);
    EXPECT_EQ(CommittedInt(file, "coins"), 7);
    // With the commit system gone, a set is committed at once again, as before the engine was
    // created.
    store->SetInt("car", 9);
    EXPECT_EQ(CommittedInt(file, "car"), 9);
}

}  // namespace
}  // namespace engine
