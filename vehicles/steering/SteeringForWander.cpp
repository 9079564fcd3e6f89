/*
 * Produces a wandering force from a target point that drifts a little on each call. circleTarget
 * carries the drift from call to call, so the heading changes gradually instead of jumping.
 */
#include "vehicles/steering/SteeringForWander.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "vehicles/steering/Vehicle.h"

namespace game {

engine::Vector2 SteeringForWander::RotationMatrix(engine::Vector2 v, float angle) {
    const float a = angle * engine::Mathf::Deg2Rad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {v.x * c + v.y * s, v.y * c - v.x * s};
}

void SteeringForWander::Start() {
    Steering::Start();
    if (m_vehicle) {
        maxSpeed = m_vehicle->maxSpeed;
        isPlanar = m_vehicle->isPlanar;
    }
    // 0.707 is about the root of one half, so the point starts on the circle, midway between the x
    // and z axes.
    circleTarget = {0.707f * wanderRadius, 0.0f, 0.707f * wanderRadius};
}

engine::Vector3 SteeringForWander::Force() {
    engine::Debug::Log("wander:  ");
    const float r1 = engine::Random::value();
    const float r2 = engine::Random::value();
    const float r3 = engine::Random::value();
    engine::Vector3 jitter = wanderJitter * engine::Vector3(2 * r1 - 1, 2 * r2 - 1, 2 * r3 - 1);
    if (isPlanar) jitter.y = 0.0f;
    const engine::Vector3 p = Position();
    const engine::Vector3 v = AgentVelocity();
    // Normalising after the jitter puts the point back at wanderRadius, so the random steps change
    // only its direction.
    circleTarget = SteeringUnit(circleTarget + jitter) * wanderRadius;
    wanderTarget = SteeringUnit(v) * wanderDistance + circleTarget + p;
    desiredVelocity = SteeringUnit(wanderTarget - p) * maxSpeed;
    return desiredVelocity - v;
}

}  // namespace game
