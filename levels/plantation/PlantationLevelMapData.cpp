/*
 * Copies a field's placement into a record and puts it on a new field, whose position and angles
 * are then local to the given parent.
 */
#include "levels/plantation/PlantationLevelMapData.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "levels/plantation/PlantationMission.h"

namespace game {

void PlantationLevelMapData::GetData(const PlantationMission& field) {
    engine::Transform* own = field.transform();
    // A field at (0, 0, 0) in a tile at (4, 2, 0) is recorded at (4, 2, 0), because SetData makes
    // no tile again.
    engine::Transform* placed = useParent && own->parent() ? own->parent() : own;
    localPositon = placed->localPosition();
    localRotation = own->localEulerAngles();
    prefabName = field.gameObject()->name();
}

void PlantationLevelMapData::SetData(PlantationMission& field, engine::Transform* parent) const {
    engine::Transform* t = field.transform();
    t->SetParent(parent, false);
    t->set_localPosition(localPositon);
    t->set_localEulerAngles(localRotation);
}

}  // namespace game
