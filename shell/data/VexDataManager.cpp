/*
 * Holds the loaded tables and decides which manager instance answers. Initialize fetches the text
 * by resource name, InitializeFromText receives it directly, and both end in Load, which parses it
 * into dictionary_. Whichever is called first uses up the single load, and later calls only report
 * whether tables exist. Current picks the installed manager, or the process-wide one when none is
 * installed.
 */
#include "shell/data/VexDataManager.h"

#include <optional>

#include "platform/core/Debug.h"
#include "shell/data/VexDataText.h"

namespace game {
namespace {

// Returns a reference to the pointer itself, so SetCurrent can write the same slot that Current
// reads.
VexDataManager*& Installed() {
    static VexDataManager* manager = nullptr;
    return manager;
}

// Constructed on the first Current call that finds nothing installed, so a run that always
// installs its own manager never builds it.
VexDataManager& ProcessWide() {
    static VexDataManager manager;
    return manager;
}

constexpr std::string_view kVexDataResource = "vex_data";

}  // namespace

VexDataManager& VexDataManager::Current() {
    VexDataManager* manager = Installed();
    return manager ? *manager : ProcessWide();
}

void VexDataManager::SetCurrent(VexDataManager* manager) { Installed() = manager; }

bool VexDataManager::Initialize(std::string_view resourceName, bool encrypted) {
    if (initialized_) return dictionary_ != nullptr;
    // Set before anything can fail, so an encrypted or missing resource also counts as the one
    // load.
    initialized_ = true;
    const std::string name(resourceName);
    if (encrypted) {
        engine::Debug::LogError("Data resource " + name + " is marked encrypted, which is not supported");
        return false;
    }
    // The tables are the only text resource this runtime reads.
    std::optional<std::string> text = resourceName == kVexDataResource ? LoadVexDataText() : std::nullopt;
    if (!text) {
        engine::Debug::LogError("Data resource not found: " + name);
        return false;
    }
    return Load(*text, resourceName);
}

bool VexDataManager::InitializeFromText(std::string_view text, std::string_view resourceName) {
    // Shares the flag with Initialize: after either one has run, the text passed here is ignored.
    if (initialized_) return dictionary_ != nullptr;
    initialized_ = true;
    return Load(text, resourceName);
}

bool VexDataManager::Load(std::string_view text, std::string_view resourceName) {
    std::string error;
    // Both callers check initialized_ first, so this assignment runs once per manager and never
    // replaces a dictionary whose pointers were already handed out.
    dictionary_ = VexDataDictionary::Parse(text, error);
    if (!dictionary_) {
        engine::Debug::LogError("Data resource " + std::string(resourceName) + " could not be read: " + error);
        return false;
    }
    return true;
}

const std::vector<std::string>* VexDataManager::KeysOf(std::string_view schema) const {
    // The list belongs to the dictionary, so it must not be used after this manager is destroyed.
    return dictionary_ ? dictionary_->KeysOf(schema) : nullptr;
}

}  // namespace game
