#include "vehicles/steering/SteeringForFlee.h"

#include "platform/core/Transform.h"
#include "vehicles/steering/Vehicle.h"

namespace game {

void SteeringForFlee::Start() {
    Steering::Start();
    if (m_vehicle) maxSpeed = m_vehicle->maxSpeed;
}

engine::Vector3 SteeringForFlee::Force() {
    if (!target) return engine::Vector3::zero();
    const engine::Vector3 p = Position();
    const engine::Vector3 t = target->transform()->position();
    engine::Vector3 flat = p - t;
    flat.y = 0.0f;
    // Height does not count toward the fear distance, but the flight is in all three axes.
    if (flat.magnitude() > fearDistance) return engine::Vector3::zero();
    desiredVelocity = SteeringUnit(p - t) * maxSpeed;
    return desiredVelocity - AgentVelocity();
}

}  // namespace game
