#pragma once

#include <filesystem>
#include <string>

#include "platform/prefs/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Reading the rows of a preference database into entries.
class PrefRows {
public:
    // Column `type` of the table; the numbers are on disk, so never renumber them.
    static constexpr int kTypeInt = 1;
    static constexpr int kTypeFloat = 2;
    static constexpr int kTypeString = 3;

    // Reads the rows of `db` in key order (or its reverse) into `out`, adding only keys it
    // lacks; rows that hold no valid entry are counted in `skipped`. Returns SQLITE_DONE when
    // every row was read, else the code that stopped the scan.
    static int Read(sqlite3* db, bool descending, PrefMap& out, int& skipped);

    // Reads every row that can still be read from a file that may be damaged, opened
    // read-only so that it stays exactly as it was found. A scan stops at the first bad
    // page; a second one from the other end gets the rows behind it, so one bad page loses
    // only its own rows. False when nothing could be read.
    static bool Salvage(const std::filesystem::path& file, PrefMap& out);

    // A text column of the current row; empty for NULL.
    static std::string Text(sqlite3_stmt* statement, int column);
};

}  // namespace engine
