/*
 * Casts a ray along the agent's velocity and turns a hit into a sideways or backward push. The
 * limits are copied from the agent in Start, so later changes to the agent do not reach them.
 */
#include "vehicles/steering/SteeringForCollisionAvoidance.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "vehicles/VectorText.h"
#include "vehicles/steering/Vehicle.h"

namespace game {

void SteeringForCollisionAvoidance::Start() {
    Steering::Start();
    if (!m_vehicle) return;
    maxSpeed = m_vehicle->maxSpeed;
    maxForce = m_vehicle->maxForce;
    isPlanar = m_vehicle->isPlanar;
    if (avoidanceForce > maxForce) avoidanceForce = maxForce;
}

float SteeringForCollisionAvoidance::SeeAhead() const {
    // An agent that may not move sees nothing ahead, rather than dividing by zero.
    if (maxSpeed <= 0.0f) return 0.0f;
    // With MAX_SEE_AHEAD at 2, an agent at half its top speed looks 1 unit ahead.
    return MAX_SEE_AHEAD * AgentVelocity().magnitude() / maxSpeed;
}

engine::Vector3 SteeringForCollisionAvoidance::Force() {
    engine::Vector3 force = engine::Vector3::zero();
    engine::Debug::Log("force: " + VectorText(force));
    const engine::Vector3 p = Position();
    const engine::Vector3 dir = SteeringUnit(AgentVelocity());
    const float reach = SeeAhead();
    engine::RaycastHit hit;
    if (reach > 0.0f && engine::Physics::Raycast(p, dir, hit, reach) && hit.collider) {
        const engine::Vector3 ahead = p + dir * reach;
        // The push runs from the hit object's position to the end of the look-ahead, not from the
        // hit point, and its size grows with that distance.
        force = (ahead - hit.collider->transform()->position()) * avoidanceForce;
        engine::Debug::Log("force: " + VectorText(force));
        if (isPlanar) force.y = 0.0f;
    }
    return force;
}

}  // namespace game
