#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/runtime/ObjectTemplate.h"

namespace game {

class PlantationMission;

// The field templates a map's records name.
class PlantationMissionPrefabLoader : public engine::Behaviour {
public:
    engine::Ref<engine::ObjectTemplate> defaultPrefab;
    std::vector<engine::Ref<engine::ObjectTemplate>> prefabList;

    // The last template of that (root object) name, else the default one.
    engine::ObjectTemplate* GetPrefab(std::string_view name) const;
    // A new field from the template; nothing for no template or one without a field.
    PlantationMission* InstantiateMission(const engine::ObjectTemplate* prefab) const;
};

}  // namespace game
