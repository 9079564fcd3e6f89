/*
 * Gives the rest of the shell one way into the data tables, loading them on first need through the
 * current VexDataManager. Each lookup here starts with InitVexDataManager, so callers need no
 * set-up call of their own. The one piece of state is initDataFlag; the tables themselves belong
 * to the manager.
 */
#include "shell/data/VexDataExtensions.h"

#include "platform/core/Debug.h"
#include "shell/data/VexDataManager.h"

namespace game {

// Belongs to the class and not to a manager, so once it is cleared, a manager installed later must
// be initialized by whoever installs it.
bool VexDataExtensions::initDataFlag = true;

void VexDataExtensions::InitVexDataManager() {
    if (!initDataFlag) return;
    // A manager already filled by InitializeFromText keeps its tables, because Initialize then
    // returns without loading.
    if (!VexDataManager::Current().Initialize("vex_data", false)) engine::Debug::LogError("Error initializing!");
    // Cleared after a failure too, so the error is logged once and not on every lookup.
    initDataFlag = false;
}

const VexDataDictionary* VexDataExtensions::GetDataDictionary() {
    InitVexDataManager();
    return VexDataManager::Current().dictionary();
}

const std::vector<std::string>* VexDataExtensions::GetKeysList(std::string_view schema) {
    // Called only for its loading; the result is not needed because KeysOf copes with missing
    // tables.
    GetDataDictionary();
    return VexDataManager::Current().KeysOf(schema);
}

bool VexDataExtensions::ExistKey(std::string_view key) {
    const VexDataDictionary* dictionary = GetDataDictionary();
    // Missing tables and a missing item end in the same error line and the same false.
    if (dictionary && dictionary->Contains(key)) return true;
    engine::Debug::LogError("Null Item Of Target Key:" + std::string(key));
    return false;
}

// "game.VexCarData" is cut to "VexCarData", 10 characters, of which the middle 10 - 3 - 4 = 3 are
// kept: "Car". The prefix and suffix are removed by length alone, without comparing their letters.
std::string VexDataExtensions::SchemaOf(std::string_view recordTypeName) {
    const size_t dot = recordTypeName.rfind('.');
    std::string_view name = dot == std::string_view::npos ? recordTypeName : recordTypeName.substr(dot + 1);
    constexpr size_t kPrefix = 3;  // "Vex"
    constexpr size_t kSuffix = 4;  // "Data"
    // Keeps the unsigned subtraction below from wrapping; "VexData", exactly 7 characters, gives
    // an empty schema.
    if (name.size() <= kPrefix + kSuffix) return {};
    return std::string(name.substr(kPrefix, name.size() - kPrefix - kSuffix));
}

void VexDataExtensions::LogEmptyKey() { engine::Debug::LogError("Data Key is null"); }

void VexDataExtensions::LogEmptyEntry(size_t index) {
    engine::Debug::LogError("Error : list[" + std::to_string(index) + "] is null!");
}

}  // namespace game
