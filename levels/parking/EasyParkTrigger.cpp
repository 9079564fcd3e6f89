/*
 * Remembers the "ParkCube" that enters and its vehicle's body, then brings that body to rest and
 * raises parkOk once it hardly rolls.
 */
#include "levels/parking/EasyParkTrigger.h"

#include <cmath>

#include "levels/parking/ParkCube.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"

namespace game {

void EasyParkTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!IsParkCube(other)) return;
    target = other->gameObject();
    carbody = ParkCubeBody(other->gameObject());
}

void EasyParkTrigger::OnTriggerExit(engine::Collider* other) {
    if (IsParkCube(other) && target.get() == other->gameObject()) target = nullptr;
}

void EasyParkTrigger::Update() {
    if (parkOk || !target || !carbody) return;
    // In the body's own axes z is forward, so a local velocity of (2, 0, 0.05) passes as stopped
    // despite the sideways slide.
    const engine::Vector3 local = carbody->transform()->InverseTransformDirection(carbody->velocity());
    if (std::fabs(local.z) >= 0.1f) return;
    engine::Debug::Log("parkok");
    carbody->set_velocity(engine::Vector3::zero());
    parkOk = true;
}

}  // namespace game
