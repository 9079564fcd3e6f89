#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "shell/data/VexDataDictionary.h"
#include "shell/data/VexLevelDataData.h"
#include "shell/data/VexUserDataData.h"

namespace game {

// The one entry point to the game data: loads the data tables when it is created, keeps the
// player's record for the whole run and hands out fresh level records, key lists and the
// item dictionary. Lives on its own object "Main", kept across scene loads.
class Main : public engine::Behaviour {
public:
    // The one instance; empty until the first Sington() and again once destroyed.
    static engine::Ref<Main> mainSington;

    // The instance, created (with the tables loaded) when there is none. Never null.
    static Main* Sington();

    void Awake() override;

    // The player's record, looked up on the first call and again whenever the cached one
    // has an empty Key (the table lacked "UserData"). Never null.
    std::shared_ptr<VexUserDataData> GetUserData();
    // The item keys of a schema in table order, or null for a schema the table lacks or
    // when no tables are loaded. The list belongs to the data runtime.
    const std::vector<std::string>* GetKeysBySchema(std::string_view schemaName) const;
    // The item dictionary to pass to TryGetRecord, or null when no tables are loaded.
    const VexDataDictionary* GetGameDate() const;
    // A fresh record of "level" + levelIndex on every call; a level the table lacks gives a
    // record with an empty Key. Never null.
    std::shared_ptr<VexLevelDataData> GetNowLevelData(int levelIndex);

    // The cached player record (null until the first GetUserData).
    std::shared_ptr<VexUserDataData> _data;
};

}  // namespace game
