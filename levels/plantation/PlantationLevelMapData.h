#pragma once

#include <string>

#include "platform/core/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class PlantationMission;

// Where one field of a tile map goes: read from a laid-out field, applied to a new one.
struct PlantationLevelMapData {
    engine::Vector3 localPositon;
    engine::Vector3 localRotation;  // Euler degrees
    std::string prefabName;          // the field template's name
    bool useParent = true;           // the position is the field's tile's (its parent's)

    void GetData(const PlantationMission& field);
    void SetData(PlantationMission& field, engine::Transform* parent) const;
};

}  // namespace game
