/*
 * Steers toward a target by asking for the difference between a full-speed velocity and the
 * current one.
 */
#include "vehicles/steering/SteeringForSeek.h"

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/Transform.h"
#include "vehicles/steering/Vehicle.h"

namespace game {

void SteeringForSeek::Start() {
    Steering::Start();
    if (!m_vehicle) return;
    maxSpeed = m_vehicle->maxSpeed;
    isPlanar = m_vehicle->isPlanar;
}

engine::Vector3 SteeringForSeek::Force() {
    if (!target) return engine::Vector3::zero();
    engine::Vector3 d = SteeringUnit(target->transform()->position() - Position()) * maxSpeed;
    // Flattened after scaling, so height costs speed: an offset of (3, 4, 0) at maxSpeed 10 gives
    // (6, 8, 0), then (6, 0, 0).
    if (isPlanar) d.y = 0.0f;
    desiredVelocity = d;
    engine::Debug::Log(engine::Format("{0}  {1}  {2}", d.x, d.y, d.z));
    return d - AgentVelocity();
}

}  // namespace game
