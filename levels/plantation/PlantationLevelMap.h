#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "levels/plantation/PlantationLevelMapData.h"

namespace game {

class PlantationMissionPrefabLoader;

// One tile layout of fields, kept as placement records: laid out on a tile map while editing
// (SaveLevelMission), built in play by the level's PlantationLevelMission.
class PlantationLevelMap : public engine::Behaviour {
public:
    engine::Ref<PlantationMissionPrefabLoader> prefabLoader;
    engine::Ref<engine::GameObject> titleSystemRoot;  // the tile map the fields were laid on
    engine::Ref<engine::GameObject> landSurface;      // copied under the fields as their ground
    std::string titleSystemRootName;
    std::vector<PlantationLevelMapData> levelDatas;

    // Editor command: records every field under the tile map, and takes the map's placement.
    void SaveLevelMission();
};

}  // namespace game
