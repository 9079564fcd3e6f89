/*
 * Moves typed preference entries between a test's map and a data folder: writing goes through the
 * store's typed setters, while reading takes the rows from the database file without opening a
 * store.
 */
#include "tests/play/SavedStore.h"

#include "platform/core/Format.h"
#include "platform/prefs/PrefRows.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace play_test {

Entries SavedStore::Read(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / "prefs" / "prefs.db";
    if (!std::filesystem::exists(file)) return {};
    engine::PrefMap rows;
    engine::PrefRows::Salvage(file, rows);
    return Entries(rows.begin(), rows.end());
}

// Only sets the keys in `entries`; it removes no others, so start from a fresh folder for an exact
// match.
void SavedStore::Write(const std::filesystem::path& dataDir, const Entries& entries) {
    auto store = engine::SqlitePrefStore::Open(dataDir);
    for (const auto& [key, value] : entries) {
        // A type added to PrefValue needs its own branch here and in Text, or std::get throws.
        if (const int* i = std::get_if<int>(&value)) store->SetInt(key, *i);
        else if (const float* f = std::get_if<float>(&value)) store->SetFloat(key, *f);
        else store->SetString(key, std::get<std::string>(value));
    }
    store->Save();
}

// The marks keep types apart: int 1 gives 1, string 1 gives "1", and a float ends in f.
std::string SavedStore::Text(const engine::PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return engine::ToText(*f) + "f";
    return "\"" + std::get<std::string>(value) + "\"";
}

}  // namespace play_test
