/*
 * Steers a traffic car in two halves that meet in its transform: Update turns it toward the
 * marker, and FixedUpdate drives along the resulting forward direction.
 */
#include "vehicles/steering/AICar.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Time.h"
#include "vehicles/TurnToward.h"

namespace game {
namespace {

constexpr float kTurnPerSecond = 100.0f;
constexpr float kReachDistance = 3.0f;
constexpr float kSpeed = 10.0f;
constexpr float kPressForce = 10000.0f;

}  // namespace

void AICar::Update() {
    // A marker whose object is gone reads as empty: the car stops turning.
    IRouteMarker* marker = point.get();
    if (!marker) return;
    const engine::Vector3 at = marker->MarkerPosition();
    TurnTowardHeading(transform(), at, kTurnPerSecond * engine::Time::deltaTime());
    if (engine::Vector3::Distance(transform()->position(), at) < kReachDistance) {
        // The new marker is steered for from the next frame; a null one empties point and ends the
        // turning.
        point = marker->NextMarker();
    }
}

void AICar::FixedUpdate() {
    auto* body = gameObject()->GetComponent<engine::Rigidbody>();
    if (!body) return;
    // The whole velocity is replaced each step, so speed gained from collisions or falling does
    // not build up.
    body->set_velocity(transform()->forward() * kSpeed);
    body->AddForce(-transform()->up() * kPressForce);
}

}  // namespace game
