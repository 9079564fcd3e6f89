#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/data/VexDataDictionary.h"

namespace game {

// The data-table runtime: loads the game's data tables once and answers the item dictionary
// and the key lists of a schema. A failed load still counts as the one load, so nothing
// retries; lookups then find nothing.
//
// The game uses the process-wide instance; tests and tools install their own for a while
// with SetCurrent. Main thread only.
class VexDataManager {
public:
    VexDataManager() = default;
    VexDataManager(const VexDataManager&) = delete;
    VexDataManager& operator=(const VexDataManager&) = delete;

    static VexDataManager& Current();
    // Installs `manager` (not owned; it must outlive its use). Null restores the process-wide one.
    static void SetCurrent(VexDataManager* manager);

    // Loads the tables of the text resource `resourceName` unless a load already happened;
    // true when the tables are loaded. Encrypted resources are not supported.
    bool Initialize(std::string_view resourceName, bool encrypted);
    // The same from the table text itself.
    bool InitializeFromText(std::string_view text, std::string_view resourceName = "vex_data");

    bool initialized() const { return initialized_; }
    // The item dictionary, or null when no tables are loaded.
    const VexDataDictionary* dictionary() const { return dictionary_.get(); }
    // The item keys of a schema in table order, or null (no such schema, or no tables).
    const std::vector<std::string>* KeysOf(std::string_view schema) const;

private:
    bool Load(std::string_view text, std::string_view resourceName);

    bool initialized_ = false;
    std::unique_ptr<VexDataDictionary> dictionary_;
};

}  // namespace game
