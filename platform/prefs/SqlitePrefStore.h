#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences kept in an SQLite file. Reads are served from a map loaded at open; every
// change is written through at once, so an entry whose set has returned survives the game
// being killed at any moment after.
//
// A file that is not a sound preference database (not a database, failing its integrity
// check, or holding another schema) is renamed with a ".corrupt-<UTC time>" suffix, an error
// line says so, and the store starts empty. When no file can be used at all, the store logs
// an error and keeps entries in memory only (IsPersistent() is false). Opening never throws.
//
// Main thread only: one connection, opened without SQLite's own locking.
class SqlitePrefStore final : public PrefStore {
public:
    // The store of a persistent data folder: <folder>/prefs/prefs.db. The file gets a folder
    // of its own because SQLite keeps side files (-wal, -shm) beside it. Never null.
    static std::unique_ptr<SqlitePrefStore> Open(const std::filesystem::path& persistentDataFolder);
    // The store in `file`, creating its parent folder. Never null.
    static std::unique_ptr<SqlitePrefStore> OpenFile(const std::filesystem::path& file);

    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    bool IsPersistent() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }

    // Sets are already safe from a crash of the game; this also flushes them to storage, so
    // that a power loss or a crash of the device keeps them too.
    void Save() override;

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

    explicit SqlitePrefStore(std::filesystem::path path);

    // Each step sets `reason` when it does not return Ok.
    OpenResult Connect(std::string& reason);
    OpenResult CheckIntegrity(std::string& reason);
    OpenResult CheckSchema(bool& hasTable, std::string& reason);
    OpenResult Configure(bool createTable, std::string& reason);
    OpenResult Load(std::string& reason);
    OpenResult Prepare(std::string& reason);
    void Disconnect();

    OpenResult Failure(int code, std::string& reason) const;
    // Steps a bound write statement once, then clears it for the next use.
    void RunWrite(sqlite3_stmt* statement, std::string_view action, std::string_view key);

    std::filesystem::path path_;
    // Declared before the statements so that they are finalised before it closes.
    std::unique_ptr<sqlite3, DbCloser> db_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    PrefMap entries_;
};

}  // namespace engine
