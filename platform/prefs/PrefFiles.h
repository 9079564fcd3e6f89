#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The files of one preference store, side by side in its folder: the database, the side
// files SQLite keeps (-wal, -journal, -shm), the damaged files set aside and the last good
// copy.
class PrefFiles {
public:
    static std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);
    static std::filesystem::path LastGood(const std::filesystem::path& file);

    // Renames a damaged file and its side files to "<file>.corrupt-<UTC time>" (a leftover
    // log would otherwise be replayed into the fresh database made at the same path), then
    // deletes all but the newest few set aside: they are kept for a look afterwards, but a
    // store that keeps failing must not fill the folder. False with `error` set when the
    // file could not be moved.
    static bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& error);

    static constexpr size_t kAsideKept = 3;
};

}  // namespace engine
