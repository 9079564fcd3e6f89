#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/prefs/PrefValue.h"

namespace play_test {

// Every entry of a data folder's preference store, read from the file the game keeps, in
// key order so that failures list them stably.
using Entries = std::map<std::string, engine::PrefValue>;

class SavedStore {
public:
    // An empty map for a folder the game has not written yet.
    static Entries Read(const std::filesystem::path& dataDir);
    // Writes `entries` through the game's own store into the folder, as a run of the game
    // would have left them.
    static void Write(const std::filesystem::path& dataDir, const Entries& entries);
    static std::string Text(const engine::PrefValue& value);
};

}  // namespace play_test
