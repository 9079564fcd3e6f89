/*
 * Turns the fields laid out under a tile map into placement records, replacing the earlier ones,
 * which PlantationLevelMission later reads to build the level.
 */
#include "levels/plantation/PlantationLevelMap.h"

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "levels/plantation/PlantationMission.h"

namespace game {

void PlantationLevelMap::SaveLevelMission() {
    if (!titleSystemRoot) {
        engine::Debug::LogError("PlantationLevelMap " + name() + " has no tile map to save", this);
        return;
    }
    levelDatas.clear();
    for (PlantationMission* field : titleSystemRoot->GetComponentsInChildren<PlantationMission>(true)) {
        PlantationLevelMapData data;
        // Must be set before GetData, which reads it to choose between the tile's position and the
        // field's own.
        data.useParent = true;
        data.GetData(*field);
        levelDatas.push_back(data);
    }
    engine::Transform* root = titleSystemRoot->transform();
    transform()->set_position(root->localPosition());
    transform()->set_rotation(root->rotation());
    transform()->set_localScale(root->localScale());
    titleSystemRootName = titleSystemRoot->name();
}

}  // namespace game
