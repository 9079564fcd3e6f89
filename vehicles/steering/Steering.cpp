/*
 * Gives steering behaviours access to their agent. A subclass that overrides Start must call this
 * one first, or m_vehicle stays empty and AgentVelocity returns zero.
 */
#include "vehicles/steering/Steering.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "vehicles/steering/Vehicle.h"

namespace game {

void Steering::Start() { m_vehicle = gameObject()->GetComponent<Vehicle>(); }

engine::Vector3 Steering::Position() const { return transform()->position(); }

engine::Vector3 Steering::AgentVelocity() const { return m_vehicle ? m_vehicle->velocity : engine::Vector3::zero(); }

engine::Vector3 SteeringUnit(const engine::Vector3& v) {
    return v.sqrMagnitude() > 0.0f ? v.normalized() : engine::Vector3::zero();
}

}  // namespace game
