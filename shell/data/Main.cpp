/*
 * Creates the single data holder on first use and answers lookups from the tables VexDataManager
 * has loaded. The player's record is cached, while level records are looked up anew.
 */
#include "shell/data/Main.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "shell/data/VexDataManager.h"
#include "shell/data/VexLookup.h"

namespace game {

engine::Ref<Main> Main::mainSington;

Main* Main::Sington() {
    if (Main* existing = mainSington.get()) return existing;
    engine::GameObject* holder = engine::GameObject::Create("Main");
    engine::SceneGraph::Current().DontDestroyOnLoad(holder);
    // Awake runs inside AddComponent, so the tables are loaded before this returns.
    Main* created = holder->AddComponent<Main>();
    // Stored only after Awake has run, so nothing called from Awake may use Sington(): it would
    // find no instance and create a second one.
    mainSington = created;
    return created;
}

void Main::Awake() { VexDataManager::Current().Initialize("vex_data", false); }

std::shared_ptr<VexUserDataData> Main::GetUserData() {
    // A replacement is a new object; callers still holding the earlier record do not see it
    // change.
    if (!_data || _data->Key.empty()) _data = TryGetRecord<VexUserDataData>(GetGameDate(), "UserData").record;
    return _data;
}

const std::vector<std::string>* Main::GetKeysBySchema(std::string_view schemaName) const {
    return VexDataManager::Current().KeysOf(schemaName);
}

const VexDataDictionary* Main::GetGameDate() const { return VexDataManager::Current().dictionary(); }

std::shared_ptr<VexLevelDataData> Main::GetNowLevelData(int levelIndex) {
    return TryGetRecord<VexLevelDataData>(GetGameDate(), "level" + std::to_string(levelIndex)).record;
}

}  // namespace game
