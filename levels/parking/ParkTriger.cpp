/*
 * Keeps the count of "ParkCube" colliders and the latest arrival up to date from trigger events,
 * for the bays to read in their own Update.
 */
#include "levels/parking/ParkTriger.h"

#include "levels/parking/ParkCube.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void ParkTriger::OnTriggerEnter(engine::Collider* other) {
    if (!IsParkCube(other)) return;
    ++hitCount;
    target = other->transform();
}

void ParkTriger::OnTriggerExit(engine::Collider* other) {
    if (!IsParkCube(other)) return;
    --hitCount;
    target = nullptr;
}

}  // namespace game
