#include "platform/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <system_error>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/prefs/PrefFileSnapshot.h"
#include "platform/prefs/PrefFiles.h"
#include "platform/prefs/PrefRows.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Floats are stored by their 32-bit pattern in `ivalue`: a REAL column turns NaN into NULL
// and may keep -0.0 as the integer 0, so it cannot give every float back bit for bit.
// `fvalue` holds the same number as REAL for people reading the file; it is never loaded.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "ivalue INTEGER, fvalue REAL, svalue TEXT) WITHOUT ROWID";

struct Column {
    const char* name;
    const char* type;
    int primaryKey;
};
constexpr std::array<Column, 5> kColumns{{
    {"key", "TEXT", 1},
    {"type", "INTEGER", 0},
    {"ivalue", "INTEGER", 0},
    {"fvalue", "REAL", 0},
    {"svalue", "TEXT", 0},
}};

// Binds without copying: the caller steps and clears the statement before `text` goes away.
bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    if (text.size() > static_cast<size_t>(INT_MAX)) return false;
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) ==
           SQLITE_OK;
}

constexpr const char* kMemoryOnly =
    "; preferences are kept in memory only and will be lost when the game closes";
// How long opening and the last commit at close wait for another process's lock. Commits
// during play never wait.
constexpr int kOpenBusyMs = 200;
constexpr int kCloseBusyMs = 1000;

bool IsBusy(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

void SqlitePrefStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePrefStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePrefStore::SqlitePrefStore(fs::path path) : path_(std::move(path)) {}

SqlitePrefStore::~SqlitePrefStore() {
    if (db_ && HasPendingChanges()) {
        sqlite3_busy_timeout(db_.get(), kCloseBusyMs);
        CommitNow();
        if (HasPendingChanges()) {
            Debug::LogError("Prefs: " + path_.string() + " stayed locked; the last changes were not saved");
        }
    }
}

fs::path SqlitePrefStore::lastGoodPath() const { return PrefFiles::LastGood(path_); }

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const fs::path& persistentDataFolder) {
    return OpenFile(persistentDataFolder / "prefs" / "prefs.db");
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::OpenFile(const fs::path& file) {
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(file));

    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Debug::LogError("Prefs: cannot create the folder " + file.parent_path().string() + " (" + ec.message() +
                        ")" + kMemoryOnly);
        return store;
    }

    std::string reason;
    const OpenResult result = store->Connect(reason);
    if (result == OpenResult::Damaged) {
        store->Recover(reason);
    } else if (result == OpenResult::Failed) {
        store->Disconnect();
        if (!(fs::is_regular_file(file, ec) && store->LoadReadOnly(reason))) {
            Debug::LogError("Prefs: cannot open " + file.string() + " (" + reason + ")" + kMemoryOnly);
        }
    }
    return store;
}

void SqlitePrefStore::Recover(const std::string& reason) {
    // The checkpoint a closing connection makes would write into the damaged file.
    if (db_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Disconnect();

    // The damaged file is newer, so what it still holds wins; every key it lost comes back
    // from the last good copy. Salvage adds only keys it lacks and finds nothing in a file
    // that is not there.
    PrefMap rows;
    std::error_code ec;
    if (fs::is_regular_file(path_, ec)) PrefRows::Salvage(path_, rows);
    const size_t readable = rows.size();
    if (fs::is_regular_file(lastGoodPath(), ec)) PrefRows::Salvage(lastGoodPath(), rows);
    const size_t restored = rows.size() - readable;
    std::string kept;
    if (readable > 0) kept = "kept the " + std::to_string(readable) + " entries that could still be read";
    if (restored > 0) {
        kept += (kept.empty() ? "" : ", ") + std::string("restored ") + std::to_string(restored) +
                " entries from the last good copy";
    }
    if (rows.empty()) kept = "starting with no preferences";
    // This run's entries are a patchwork: the copy it drew on stays as it is until a later
    // run that opened cleanly replaces it.
    lastGoodFrozen_ = true;

    fs::path aside;
    std::string moveError;
    if (!PrefFiles::MoveAside(path_, aside, moveError)) {
        Debug::LogError("Prefs: " + path_.string() + " is unreadable (" + reason + ") and could not be moved aside (" +
                        moveError + ")" + kMemoryOnly);
        entries_ = std::move(rows);
        return;
    }

    std::string error;
    if (Connect(error) != OpenResult::Ok) {
        Disconnect();
        Debug::LogError("Prefs: " + path_.string() + " is unreadable (" + reason + "); moved it to " + aside.string() +
                        " but cannot create a new file (" + error + ")" + kMemoryOnly);
        entries_ = std::move(rows);
        return;
    }
    for (const auto& [key, value] : rows) pending_.emplace(key, value);
    entries_ = std::move(rows);
    CommitNow();
    Debug::LogError("Prefs: " + path_.string() + " is unreadable (" + reason + "); moved it to " + aside.string() +
                    " and " + kept);
}

bool SqlitePrefStore::LoadReadOnly(const std::string& reason) {
    // SQLite cannot read a file another process holds an exclusive lock on, nor a logged
    // file in a folder where it cannot make its log; a private copy it can.
    PrefFileSnapshot snapshot(path_);
    if (snapshot.file().empty()) return false;
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(snapshot.file().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    PrefMap rows;
    int skipped = 0;
    if (code == SQLITE_OK) code = PrefRows::Read(db, false, rows, skipped);
    sqlite3_close_v2(db);
    if (code != SQLITE_DONE) return false;
    entries_ = std::move(rows);
    readOnly_ = true;
    Debug::LogError("Prefs: " + path_.string() + " cannot be written (" + reason + "); loaded its " +
                    std::to_string(entries_.size()) + " entries read-only, and changes will not be kept");
    return true;
}

SqlitePrefStore::OpenResult SqlitePrefStore::Failure(int code, std::string& reason) const {
    reason = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
    const int primary = code & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return OpenResult::Damaged;
    // Something that exists at the path but is not a file (a folder, say) is in the way
    // just as much as a damaged file is. A file SQLite cannot open is only out of reach.
    std::error_code ec;
    if (primary == SQLITE_CANTOPEN && fs::exists(path_, ec) && !fs::is_regular_file(path_, ec)) {
        return OpenResult::Damaged;
    }
    return OpenResult::Failed;
}

SqlitePrefStore::OpenResult SqlitePrefStore::Connect(std::string& reason) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(path_.c_str(), &db, flags, nullptr);
    db_.reset(db);  // a handle comes back even on failure, and must be closed
    if (code != SQLITE_OK) return Failure(code, reason);
    // SQLite opens a file it may not write read-only without a word, and every commit would
    // then fail; such a file is one to load read-only, and to say so.
    if (sqlite3_db_readonly(db, "main") == 1) {
        reason = "the file is read-only";
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kOpenBusyMs);

    // The file is judged before anything is written to it, so that a file moved aside is
    // kept exactly as it was found.
    bool hasTable = false;
    OpenResult result = CheckIntegrity(reason);
    if (result == OpenResult::Ok) result = CheckSchema(hasTable, reason);
    if (result == OpenResult::Ok) result = Configure(!hasTable, reason);
    if (result == OpenResult::Ok) result = Load(reason);
    if (result == OpenResult::Ok) result = Prepare(reason);
    // A commit finding another process's lock keeps its changes for the next one instead.
    if (result == OpenResult::Ok) sqlite3_busy_timeout(db, 0);
    return result;
}

SqlitePrefStore::OpenResult SqlitePrefStore::Configure(bool createTable, std::string& reason) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_.get(), "PRAGMA journal_mode=WAL", -1, &raw, nullptr);
    Statement journal(raw);
    if (code != SQLITE_OK) return Failure(code, reason);
    code = sqlite3_step(journal.get());
    if (code != SQLITE_ROW) return Failure(code, reason);
    if (PrefRows::Text(journal.get(), 0) != "wal") {
        Debug::LogWarning("Prefs: " + path_.string() + " could not use write-ahead logging; sets will be slower");
    }
    // NORMAL rather than FULL. With write-ahead logging, a commit that has returned has been
    // handed to the kernel with write(): it survives the process being killed at any point,
    // which is the crash preferences must survive. Only a power loss or a crash of the
    // device can drop the last commits, and even then the file stays consistent (log frames
    // are checksummed). FULL would add an fsync to every set - milliseconds on phone flash,
    // for every SetInt the game makes - to cover power loss too; Save() flushes to storage
    // for the moments that warrant it.
    code = sqlite3_exec(db_.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return Failure(code, reason);
    if (createTable) {
        code = sqlite3_exec(db_.get(), kCreateTable, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return Failure(code, reason);
    }
    return OpenResult::Ok;
}

SqlitePrefStore::OpenResult SqlitePrefStore::CheckIntegrity(std::string& reason) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_.get(), "PRAGMA integrity_check", -1, &raw, nullptr);
    Statement check(raw);
    if (code != SQLITE_OK) return Failure(code, reason);
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return Failure(code, reason);
    std::string first = PrefRows::Text(check.get(), 0);
    if (first != "ok") {
        for (char& c : first) c = c == '\n' ? ' ' : c;  // keep the error on one log line
        reason = "integrity check: " + first;
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

SqlitePrefStore::OpenResult SqlitePrefStore::CheckSchema(bool& hasTable, std::string& reason) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_.get(), "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid",
                                  -1, &raw, nullptr);
    Statement columns(raw);
    if (code != SQLITE_OK) return Failure(code, reason);
    size_t count = 0;
    bool matches = true;
    while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
        if (count < kColumns.size()) {
            const Column& expected = kColumns[count];
            matches = matches && PrefRows::Text(columns.get(), 0) == expected.name && PrefRows::Text(columns.get(), 1) == expected.type &&
                      sqlite3_column_int(columns.get(), 2) == expected.primaryKey;
        }
        ++count;
    }
    if (code != SQLITE_DONE) return Failure(code, reason);
    hasTable = count > 0;
    if (hasTable) {
        if (matches && count == kColumns.size()) return OpenResult::Ok;
        reason = "the preference table has unexpected columns";
        return OpenResult::Damaged;
    }

    // No preference table: a new file will get one, but a database holding something else
    // is not ours to add to.
    code = sqlite3_prepare_v2(db_.get(), "SELECT count(*) FROM sqlite_schema", -1, &raw, nullptr);
    Statement objects(raw);
    if (code != SQLITE_OK) return Failure(code, reason);
    code = sqlite3_step(objects.get());
    if (code != SQLITE_ROW) return Failure(code, reason);
    if (sqlite3_column_int(objects.get(), 0) != 0) {
        reason = "the database holds other tables and no preferences";
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

SqlitePrefStore::OpenResult SqlitePrefStore::Load(std::string& reason) {
    entries_.clear();
    int skipped = 0;
    const int code = PrefRows::Read(db_.get(), false, entries_, skipped);
    if (code != SQLITE_DONE) {
        entries_.clear();
        return Failure(code, reason);
    }
    if (skipped > 0) {
        Debug::LogWarning("Prefs: skipped " + std::to_string(skipped) + " unreadable entries in " + path_.string());
    }
    return OpenResult::Ok;
}

SqlitePrefStore::OpenResult SqlitePrefStore::Prepare(std::string& reason) {
    const std::pair<Statement*, const char*> statements[] = {
        {&upsert_, "INSERT OR REPLACE INTO prefs (key, type, ivalue, fvalue, svalue) VALUES (?1, ?2, ?3, ?4, ?5)"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement->reset(raw);
        if (code != SQLITE_OK) return Failure(code, reason);
    }
    return OpenResult::Ok;
}

void SqlitePrefStore::Disconnect() {
    upsert_.reset();
    delete_.reset();
    deleteAll_.reset();
    db_.reset();
    entries_.clear();
    pending_.clear();
    clearPending_ = false;
}

bool SqlitePrefStore::RunWrite(sqlite3_stmt* statement, std::string& error) {
    const int code = sqlite3_step(statement);
    const bool ok = code == SQLITE_DONE;
    if (!ok) error = sqlite3_errmsg(db_.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return ok;
}

bool SqlitePrefStore::BindEntry(std::string_view key, const PrefValue& value) {
    sqlite3_stmt* s = upsert_.get();
    bool bound = BindText(s, 1, key);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(s, 2, PrefRows::kTypeInt);
        sqlite3_bind_int64(s, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(s, 2, PrefRows::kTypeFloat);
        sqlite3_bind_int64(s, 3, std::bit_cast<uint32_t>(*f));
        sqlite3_bind_double(s, 4, *f);
    } else {
        sqlite3_bind_int(s, 2, PrefRows::kTypeString);
        bound = bound && BindText(s, 5, std::get<std::string>(value));
    }
    if (!bound) sqlite3_clear_bindings(s);
    return bound;
}

namespace {

// Equal to the bit: the other zero of a float is a change of its own.
bool Same(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace

const PrefValue* SqlitePrefStore::Find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void SqlitePrefStore::Store(std::string_view key, PrefValue value) {
    // The map mirrors the file plus what is pending: an entry set to what it holds already
    // changes neither, so it makes no transaction (settings screens and sound switches write
    // their values again every time they look).
    if (const PrefValue* held = Find(key); held && Same(*held, value)) {
        if (!frameCommits_) CommitNow();
        return;
    }
    if (db_) {
        auto pending = pending_.find(key);
        if (pending != pending_.end()) pending->second = value;
        else pending_.emplace(std::string(key), value);
    }
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second = std::move(value);
    } else {
        entries_.emplace(std::string(key), std::move(value));
    }
    if (!frameCommits_) CommitNow();
}

void SqlitePrefStore::Remove(std::string_view key) {
    auto it = entries_.find(key);
    // The map mirrors the file plus what is pending, so a key it lacks is in neither.
    if (it == entries_.end()) return;
    entries_.erase(it);
    if (!db_) return;
    auto pending = pending_.find(key);
    if (pending != pending_.end()) pending->second.reset();
    else pending_.emplace(std::string(key), std::nullopt);
    if (!frameCommits_) CommitNow();
}

void SqlitePrefStore::RemoveAll() {
    entries_.clear();
    if (!db_) return;
    pending_.clear();
    clearPending_ = true;
    if (!frameCommits_) CommitNow();
}

void SqlitePrefStore::SetFrameCommits(bool on) {
    frameCommits_ = on;
    if (!on) CommitNow();
}

void SqlitePrefStore::Commit() { CommitNow(); }

void SqlitePrefStore::CommitNow() {
    if (!db_ || !HasPendingChanges()) return;
    sqlite3* db = db_.get();
    std::string error;
    int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    bool ok = code == SQLITE_OK;
    if (!ok) error = sqlite3_errmsg(db);
    if (ok && clearPending_) ok = RunWrite(deleteAll_.get(), error);
    for (auto it = pending_.begin(); ok && it != pending_.end();) {
        const auto& [key, value] = *it;
        sqlite3_stmt* statement = value ? upsert_.get() : delete_.get();
        const bool bound = value ? BindEntry(key, *value) : BindText(statement, 1, key);
        if (!bound) {
            // Retrying cannot help an entry SQLite cannot take; it lives in memory only.
            Debug::LogError("Prefs: an entry too large to save was kept in memory only");
            sqlite3_clear_bindings(statement);
            it = pending_.erase(it);
            continue;
        }
        ok = RunWrite(statement, error);
        ++it;
    }
    if (ok) {
        code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        ok = code == SQLITE_OK;
        if (!ok) error = sqlite3_errmsg(db);
    } else {
        code = sqlite3_extended_errcode(db);
    }
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);

    if (ok) {
        pending_.clear();
        clearPending_ = false;
        commitTrouble_ = false;
        return;
    }
    // The changes stay pending and the next commit retries them; say so once, not each frame.
    if (commitTrouble_) return;
    commitTrouble_ = true;
    if (IsBusy(code)) {
        Debug::LogWarning("Prefs: " + path_.string() +
                          " is locked by another process; changes are kept and saved once it is free");
    } else {
        Debug::LogError("Prefs: could not save changes to " + path_.string() + " (" + error +
                        "); they are kept and tried again");
    }
}

void SqlitePrefStore::Save() {
    CommitNow();
    if (!db_ || HasPendingChanges()) return;
    // With synchronous=NORMAL a checkpoint syncs the log before copying it into the database
    // and syncs the database after, which puts every completed set on storage.
    const int code = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Debug::LogError("Prefs: could not flush " + path_.string() + " (" + sqlite3_errmsg(db_.get()) + ")");
        return;
    }
    MakeLastGoodCopy();
}

void SqlitePrefStore::MakeLastGoodCopy() {
    if (lastGoodFrozen_) return;
    // Written beside and renamed over, so that a kill during the copy leaves the old copy.
    const fs::path target = lastGoodPath();
    const fs::path partial = PrefFiles::WithSuffix(target, ".partial");
    std::error_code ec;
    fs::remove(partial, ec);
    fs::remove(PrefFiles::WithSuffix(partial, "-journal"), ec);
    sqlite3* copy = nullptr;
    int code = sqlite3_open_v2(partial.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                               nullptr);
    if (code == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_.get(), "main");
        code = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy);
        if (backup) sqlite3_backup_finish(backup);
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    const std::string error = copy ? sqlite3_errmsg(copy) : sqlite3_errstr(code);
    sqlite3_close_v2(copy);
    if (code == SQLITE_OK) fs::rename(partial, target, ec);
    if (code != SQLITE_OK || ec) {
        Debug::LogWarning("Prefs: could not refresh the last good copy " + target.string() + " (" +
                          (ec ? ec.message() : error) + ")");
        fs::remove(partial, ec);
    }
}

}  // namespace engine
