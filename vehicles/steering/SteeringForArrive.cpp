/*
 * Steers to a target in two regimes, split at slowDownDistance.
 */
#include "vehicles/steering/SteeringForArrive.h"

#include "platform/core/Transform.h"
#include "vehicles/steering/Vehicle.h"

namespace game {

void SteeringForArrive::Start() {
    Steering::Start();
    if (!m_vehicle) return;
    maxSpeed = m_vehicle->maxSpeed;
    isPlanar = m_vehicle->isPlanar;
}

engine::Vector3 SteeringForArrive::Force() {
    if (!target) return engine::Vector3::zero();
    engine::Vector3 t = target->transform()->position() - Position();
    if (isPlanar) t.y = 0.0f;
    const engine::Vector3 v = AgentVelocity();
    // Far away, the force is the full-speed velocity wanted minus the current one.
    if (t.magnitude() > slowDownDistance) return SteeringUnit(t) * maxSpeed - v;
    // Nearby, 3 units left at a speed of 2 gives 3 - 4 = -1, a braking force.
    return t - 2.0f * v;
}

}  // namespace game
