/*
 * Turns table rows into typed entries, checking each row before trusting its type number. Read()
 * makes one scan in key order and adds to the map it is given, which lets Salvage() call it from
 * both ends and lets a caller layer one file over another: the entry already in the map wins.
 */
#include "platform/prefs/PrefRows.h"

#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cstdint>

namespace engine {

std::string PrefRows::Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The text is fetched before its byte count, so the count is that of the UTF-8 form; using it
    // keeps embedded zero bytes.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

int PrefRows::Read(sqlite3* db, bool descending, PrefMap& out, int& skipped) {
    const char* sql = descending ? "SELECT key, type, ivalue, svalue FROM prefs ORDER BY key DESC"
                                 : "SELECT key, type, ivalue, svalue FROM prefs ORDER BY key ASC";
    sqlite3_stmt* rows = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &rows, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(rows);
        return code;
    }
    while ((code = sqlite3_step(rows)) == SQLITE_ROW) {
        std::string key = Text(rows, 0);
        if (out.contains(key)) continue;
        const int type = sqlite3_column_int(rows, 1);
        // A NULL would read as the number 0, so the column's type is checked as well as the range.
        const bool hasNumber = sqlite3_column_type(rows, 2) == SQLITE_INTEGER;
        const sqlite3_int64 number = sqlite3_column_int64(rows, 2);
        if (type == kTypeInt && hasNumber && number >= INT_MIN && number <= INT_MAX) {
            out.emplace(std::move(key), PrefValue(static_cast<int>(number)));
        } else if (type == kTypeFloat && hasNumber && number >= 0 && number <= UINT32_MAX) {
            // The integer is the float's bit pattern, not its value: 1065353216 (0x3F800000) gives
            // 1.0f.
            out.emplace(std::move(key), PrefValue(std::bit_cast<float>(static_cast<uint32_t>(number))));
        } else if (type == kTypeString && sqlite3_column_type(rows, 3) == SQLITE_TEXT) {
            out.emplace(std::move(key), PrefValue(Text(rows, 3)));
        } else {
            ++skipped;
        }
    }
    sqlite3_finalize(rows);
    return code;
}

bool PrefRows::Salvage(const std::filesystem::path& file, PrefMap& out) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        int skipped = 0;
        // If keys run from a to i and the page with d to f is bad, the first scan yields a to c
        // and the second i down to g.
        if (Read(db, false, out, skipped) != SQLITE_DONE) Read(db, true, out, skipped);
    }
    sqlite3_close_v2(db);
    return !out.empty();
}

}  // namespace engine
