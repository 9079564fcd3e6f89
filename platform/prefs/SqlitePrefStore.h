#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/prefs/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences kept in an SQLite file. Reads are served from a map loaded at open. Changes
// are committed in one transaction per frame when the frame loop drives the store (see
// PrefStore::SetFrameCommits), else each at once; a commit that has returned survives the
// game being killed at any moment after.
//
// A file that is not a sound preference database (not a database, failing its integrity
// check, or holding another schema) is renamed with a ".corrupt-<UTC time>" suffix and an
// error line says so. Every entry that can still be read from it goes into the new file,
// and every entry it lost comes back from the last good copy made at the last clean Save;
// with neither, the store starts empty. A run that recovered so never replaces the last
// good copy. Only the newest few files set aside are kept.
//
// A file that exists but cannot be written (read-only itself, locked by another process, or
// in a read-only folder) is loaded read-only, with an error line saying which: the saves
// show, and changes hold until the game closes.
// When no file can be used at all, the store logs an error and keeps entries in memory
// only (IsPersistent() is false). Opening never throws.
//
// A commit that finds the file locked by another process does not wait: the changes stay
// in memory and the next commit retries them.
//
// Main thread only: one connection, opened without SQLite's own locking.
class SqlitePrefStore final : public PrefStore {
public:
    // The store of a persistent data folder: <folder>/prefs/prefs.db. The file gets a folder
    // of its own because SQLite keeps side files (-wal, -shm) beside it. Never null.
    static std::unique_ptr<SqlitePrefStore> Open(const std::filesystem::path& persistentDataFolder);
    // The store in `file`, creating its parent folder. Never null.
    static std::unique_ptr<SqlitePrefStore> OpenFile(const std::filesystem::path& file);

    // Commits what is still pending, waiting briefly for a lock held by another process.
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    bool IsPersistent() const { return db_ != nullptr; }
    // The entries came from a file this store cannot write; nothing set is kept.
    bool IsReadOnly() const { return readOnly_; }
    const std::filesystem::path& path() const { return path_; }
    // The copy made at each clean Save, drawn on for what a damaged file lost.
    std::filesystem::path lastGoodPath() const;
    // Changes not yet in the file: set since the last commit, or held back by a lock.
    bool HasPendingChanges() const { return clearPending_ || !pending_.empty(); }

    // Commits what is pending, flushes it to storage (so that a power loss or a crash of the
    // device keeps it too) and refreshes the last good copy.
    void Save() override;
    void SetFrameCommits(bool on) override;
    void Commit() override;

protected:
    const PrefValue* Find(std::string_view key) const override;
    void Store(std::string_view key, PrefValue value) override;
    void Remove(std::string_view key) override;
    void RemoveAll() override;

private:
    enum class OpenResult { Ok, Damaged, Failed };
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    // Key -> the value to write, or nothing to delete it.
    using PendingMap = std::unordered_map<std::string, std::optional<PrefValue>, PrefKeyHash, std::equal_to<>>;

    explicit SqlitePrefStore(std::filesystem::path path);

    // Each step sets `reason` when it does not return Ok.
    OpenResult Connect(std::string& reason);
    OpenResult CheckIntegrity(std::string& reason);
    OpenResult CheckSchema(bool& hasTable, std::string& reason);
    OpenResult Configure(bool createTable, std::string& reason);
    OpenResult Load(std::string& reason);
    OpenResult Prepare(std::string& reason);
    void Disconnect();

    // Opening paths that did not find a sound, writable file.
    void Recover(const std::string& reason);
    bool LoadReadOnly(const std::string& reason);

    OpenResult Failure(int code, std::string& reason) const;
    bool BindEntry(std::string_view key, const PrefValue& value);
    // Steps a bound write statement once and clears it; false with `error` set on failure.
    bool RunWrite(sqlite3_stmt* statement, std::string& error);
    void CommitNow();
    void MakeLastGoodCopy();

    std::filesystem::path path_;
    // Declared before the statements so that they are finalised before it closes.
    std::unique_ptr<sqlite3, DbCloser> db_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    PrefMap entries_;
    PendingMap pending_;
    bool clearPending_ = false;  // every entry in the file goes before `pending_` is written
    bool frameCommits_ = false;
    bool readOnly_ = false;
    bool lastGoodFrozen_ = false;  // this run recovered from damage; the last good copy stays
    bool commitTrouble_ = false;  // the last commit failed and said so; quiet until one succeeds
};

}  // namespace engine
