/*
 * Names, sets aside and prunes the files around a preference database. MoveAside() picks a free
 * name from the UTC time, renames the database, gives its logs matching names, and ends by pruning
 * older ones. Only a failure to rename the database itself makes it return false.
 */
#include "platform/prefs/PrefFiles.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kAsideMark = ".corrupt-";

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

void PruneAside(const fs::path& file) {
    std::error_code ec;
    const std::string prefix = file.filename().string() + kAsideMark;
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    // A folder that cannot be listed gives an empty range, so nothing is pruned.
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        // Logs are not counted: a database and its logs share one of the kept places, and go
        // together below.
        if (name.rfind(prefix, 0) != 0 || name.ends_with("-wal") || name.ends_with("-journal")) continue;
        found.emplace_back(entry.last_write_time(ec), entry.path());
    }
    if (found.size() <= PrefFiles::kAsideKept) return;
    // Newest first; names carry the time too, and break ties within one second.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second.filename().string() > b.second.filename().string();
    });
    // With five found and three kept, indexes 3 and 4 go. What was set aside may be a folder that
    // stood at the path, hence remove_all().
    for (size_t i = PrefFiles::kAsideKept; i < found.size(); ++i) {
        fs::remove_all(found[i].second, ec);
        for (const char* side : {"-wal", "-journal"}) fs::remove(PrefFiles::WithSuffix(found[i].second, side), ec);
    }
}

}  // namespace

fs::path PrefFiles::WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

fs::path PrefFiles::LastGood(const fs::path& file) { return WithSuffix(file, ".last-good"); }

bool PrefFiles::MoveAside(const fs::path& file, fs::path& aside, std::string& error) {
    std::error_code ec;
    const std::string base = kAsideMark + UtcStamp();
    aside = WithSuffix(file, base);
    // A second move within the same second finds the name taken and gets "-2", then "-3".
    for (int n = 2; fs::exists(aside, ec); ++n) aside = WithSuffix(file, base + "-" + std::to_string(n));
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* side : {"-wal", "-journal"}) {
        const fs::path sideFile = WithSuffix(file, side);
        if (!fs::exists(sideFile, ec)) continue;
        if (fs::file_size(sideFile, ec) == 0) fs::remove(sideFile, ec);  // an empty log holds nothing to look at
        else fs::rename(sideFile, WithSuffix(aside, side), ec);
    }
    // SQLite rebuilds this index from the log, so it is dropped instead of kept.
    fs::remove(WithSuffix(file, "-shm"), ec);
    PruneAside(file);
    return true;
}

}  // namespace engine
