/*
 * Combines the object's steering behaviours into one acceleration, recomputed at intervals.
 * Between computations acceleration keeps its value, and AILocomotion integrates it in each
 * physics step.
 */
#include "vehicles/steering/Vehicle.h"

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Time.h"
#include "vehicles/steering/Steering.h"

namespace game {

void Vehicle::Start() {
    steeringForce = engine::Vector3::zero();
    timer = 0.0f;
    sqrMaxSpeed = maxSpeed * maxSpeed;
    steerings.clear();
    // The list is taken once, so a behaviour added later is not summed.
    for (Steering* s : gameObject()->GetComponents<Steering>()) steerings.emplace_back(s);
}

void Vehicle::Update() {
    timer += engine::Time::deltaTime();
    steeringForce = engine::Vector3::zero();
    engine::Debug::Log(engine::Format("timer:{0}   computeInterval: {1}", timer, computeInterval));
    if (!(timer > computeInterval)) return;
    engine::Debug::Log(engine::Format("{0}   timer", timer));
    for (const engine::Ref<Steering>& s : steerings) {
        if (s && s->enabled()) steeringForce += s->Force() * s->weight;
    }
    // Limits the weighted sum, not the single forces: two aligned forces of 6 under a maxForce of
    // 10 give 10.
    steeringForce = engine::Vector3::ClampMagnitude(steeringForce, maxForce);
    // A mass of 0 would make the agent's acceleration infinite; it keeps the last value.
    if (mass > 0.0f) acceleration = steeringForce / mass;
    timer = 0.0f;
}

}  // namespace game
