#include "platform/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <array>
#include <bit>
#include <chrono>
#include <climits>
#include <cstdint>
#include <ctime>
#include <system_error>

#include "platform/core/Debug.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Column `type` of the table; the numbers are on disk, so never renumber them.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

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

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// Binds without copying: the caller steps and clears the statement before `text` goes away.
bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    if (text.size() > static_cast<size_t>(INT_MAX)) return false;
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) ==
           SQLITE_OK;
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// Renames a damaged file and its side files out of the way. A leftover -wal or -journal would
// otherwise be replayed into the fresh database created at the same path.
bool MoveAside(const fs::path& path, fs::path& aside, std::string& error) {
    std::error_code ec;
    const std::string base = ".corrupt-" + UtcStamp();
    aside = WithSuffix(path, base);
    for (int n = 2; fs::exists(aside, ec); ++n) aside = WithSuffix(path, base + "-" + std::to_string(n));
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* side : {"-wal", "-journal"}) {
        if (fs::exists(WithSuffix(path, side), ec)) fs::rename(WithSuffix(path, side), WithSuffix(aside, side), ec);
    }
    fs::remove(WithSuffix(path, "-shm"), ec);
    return true;
}

}  // namespace

void SqlitePrefStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePrefStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePrefStore::SqlitePrefStore(fs::path path) : path_(std::move(path)) {}
SqlitePrefStore::~SqlitePrefStore() = default;

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const fs::path& persistentDataFolder) {
    return OpenFile(persistentDataFolder / "prefs" / "prefs.db");
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::OpenFile(const fs::path& file) {
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(file));
    const std::string memoryOnly = "; preferences are kept in memory only and will be lost when the game closes";

    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Debug::LogError("Prefs: cannot create the folder " + file.parent_path().string() + " (" + ec.message() +
                        ")" + memoryOnly);
        return store;
    }

    std::string reason;
    OpenResult result = store->Connect(reason);
    if (result == OpenResult::Damaged) {
        store->Disconnect();
        fs::path aside;
        std::string moveError;
        if (!MoveAside(file, aside, moveError)) {
            Debug::LogError("Prefs: " + file.string() + " is unreadable (" + reason +
                            ") and could not be moved aside (" + moveError + ")" + memoryOnly);
            return store;
        }
        Debug::LogError("Prefs: " + file.string() + " is unreadable (" + reason + "); moved it to " +
                        aside.string() + " and starting with no preferences");
        result = store->Connect(reason);
    }
    if (result != OpenResult::Ok) {
        store->Disconnect();
        Debug::LogError("Prefs: cannot open " + file.string() + " (" + reason + ")" + memoryOnly);
    }
    return store;
}

SqlitePrefStore::OpenResult SqlitePrefStore::Failure(int code, std::string& reason) const {
    reason = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
    const int primary = code & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return OpenResult::Damaged;
    // Something that exists at the path but cannot be opened as a file (a folder, say) is
    // in the way just as much as a damaged file is.
    std::error_code ec;
    if (primary == SQLITE_CANTOPEN && fs::exists(path_, ec)) return OpenResult::Damaged;
    return OpenResult::Failed;
}

SqlitePrefStore::OpenResult SqlitePrefStore::Connect(std::string& reason) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(path_.c_str(), &db, flags, nullptr);
    db_.reset(db);  // a handle comes back even on failure, and must be closed
    if (code != SQLITE_OK) return Failure(code, reason);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 1000);

    // The file is judged before anything is written to it, so that a file moved aside is
    // kept exactly as it was found.
    bool hasTable = false;
    OpenResult result = CheckIntegrity(reason);
    if (result == OpenResult::Ok) result = CheckSchema(hasTable, reason);
    if (result == OpenResult::Ok) result = Configure(!hasTable, reason);
    if (result == OpenResult::Ok) result = Load(reason);
    if (result == OpenResult::Ok) result = Prepare(reason);
    return result;
}

SqlitePrefStore::OpenResult SqlitePrefStore::Configure(bool createTable, std::string& reason) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_.get(), "PRAGMA journal_mode=WAL", -1, &raw, nullptr);
    Statement journal(raw);
    if (code != SQLITE_OK) return Failure(code, reason);
    code = sqlite3_step(journal.get());
    if (code != SQLITE_ROW) return Failure(code, reason);
    if (Text(journal.get(), 0) != "wal") {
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
    std::string first = Text(check.get(), 0);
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
            matches = matches && Text(columns.get(), 0) == expected.name && Text(columns.get(), 1) == expected.type &&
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
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_.get(), "SELECT key, type, ivalue, svalue FROM prefs", -1, &raw, nullptr);
    Statement rows(raw);
    if (code != SQLITE_OK) return Failure(code, reason);
    entries_.clear();
    int skipped = 0;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const int type = sqlite3_column_int(rows.get(), 1);
        const bool hasNumber = sqlite3_column_type(rows.get(), 2) == SQLITE_INTEGER;
        const sqlite3_int64 number = sqlite3_column_int64(rows.get(), 2);
        if (type == kTypeInt && hasNumber && number >= INT_MIN && number <= INT_MAX) {
            entries_.insert_or_assign(Text(rows.get(), 0), PrefValue(static_cast<int>(number)));
        } else if (type == kTypeFloat && hasNumber && number >= 0 && number <= UINT32_MAX) {
            const float value = std::bit_cast<float>(static_cast<uint32_t>(number));
            entries_.insert_or_assign(Text(rows.get(), 0), PrefValue(value));
        } else if (type == kTypeString && sqlite3_column_type(rows.get(), 3) == SQLITE_TEXT) {
            entries_.insert_or_assign(Text(rows.get(), 0), PrefValue(Text(rows.get(), 3)));
        } else {
            ++skipped;
        }
    }
    if (code != SQLITE_DONE) return Failure(code, reason);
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
}

void SqlitePrefStore::RunWrite(sqlite3_stmt* statement, std::string_view action, std::string_view key) {
    const int code = sqlite3_step(statement);
    if (code != SQLITE_DONE) {
        Debug::LogError("Prefs: could not " + std::string(action) + " \"" + std::string(key) + "\" in " +
                        path_.string() + " (" + sqlite3_errmsg(db_.get()) +
                        "); the change holds until the game closes");
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

const PrefValue* SqlitePrefStore::Find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void SqlitePrefStore::Store(std::string_view key, PrefValue value) {
    if (db_) {
        sqlite3_stmt* s = upsert_.get();
        bool bound = BindText(s, 1, key);
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(s, 2, kTypeInt);
            sqlite3_bind_int64(s, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(s, 2, kTypeFloat);
            sqlite3_bind_int64(s, 3, std::bit_cast<uint32_t>(*f));
            sqlite3_bind_double(s, 4, *f);
        } else {
            sqlite3_bind_int(s, 2, kTypeString);
            bound = bound && BindText(s, 5, std::get<std::string>(value));
        }
        if (bound) {
            RunWrite(s, "save", key);
        } else {
            sqlite3_clear_bindings(s);
            Debug::LogError("Prefs: an entry too large to save was kept in memory only");
        }
    }
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second = std::move(value);
    } else {
        entries_.emplace(std::string(key), std::move(value));
    }
}

void SqlitePrefStore::Remove(std::string_view key) {
    auto it = entries_.find(key);
    // The map mirrors the file, so a key it lacks is not in the file either.
    if (it == entries_.end()) return;
    if (db_ && BindText(delete_.get(), 1, key)) RunWrite(delete_.get(), "delete", key);
    entries_.erase(it);
}

void SqlitePrefStore::RemoveAll() {
    if (db_) RunWrite(deleteAll_.get(), "delete", "every entry");
    entries_.clear();
}

void SqlitePrefStore::Save() {
    if (!db_) return;
    // With synchronous=NORMAL a checkpoint syncs the log before copying it into the database
    // and syncs the database after, which puts every completed set on storage.
    const int code = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Debug::LogError("Prefs: could not flush " + path_.string() + " (" + sqlite3_errmsg(db_.get()) + ")");
    }
}

}  // namespace engine
