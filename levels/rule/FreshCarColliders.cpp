/*
 * Puts a vehicle's bodies into or out of kinematic mode together, and restarts its wheel colliders
 * by toggling them.
 */
#include "levels/rule/FreshCarColliders.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace game {

void FreshCarColliders::SetKinematic(bool value) {
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody>()) body->set_isKinematic(value);
    if (trainCage) trainCage->set_isKinematic(value);
}

// Open means kinematic here: forces no longer move the bodies.
void FreshCarColliders::freshOpenColliders() { SetKinematic(true); }

void FreshCarColliders::freshCloseColliders() { SetKinematic(false); }

void FreshCarColliders::freshWheelColliders() {
    // Two passes, so the wheels are all off together before one comes back on.
    for (auto& wheel : wheelColliders)
        if (wheel) wheel->set_enabled(false);
    for (auto& wheel : wheelColliders)
        if (wheel) wheel->set_enabled(true);
}

}  // namespace game
